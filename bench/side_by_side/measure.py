#!/usr/bin/env python3
"""Skarvelo against another trial game on the same display, figure by figure, in one run.

    DISPLAY=:N LIBGL_ALWAYS_SOFTWARE=1 python3 bench/side_by_side/measure.py BUILD_DIR [--runs 5]
        [--peer /usr/games/xmoto] [--peer-level ID] [--frames-dir DIR]

Both games are timed from outside by swap_clock.c (preloaded; built here with cc): every buffer
swap is logged with the time since launch, the process's CPU time, its resident and peak resident
set and its heap. The two games run in turn (ours, the peer's, ours...) and each figure's ratio is
taken pair by pair, so a machine that speeds up or slows down during the run moves both sides.

Figures (ours / peer; below 1 is better for us):
  first_frame   launch to the first swap
  main_menu     launch to the first swap that shows the main menu (our intro is skipped with a key
                at the first frame, as a player who knows the game does); which swap that is for
                each game is set below and checked by saving that picture (--frames-dir)
  level_frame   median swap-to-swap time in a level, drawing as fast as possible
  level_cpu     CPU seconds per second of play in a level at each game's own frame cap
  level_peak    peak resident set at the end of a level run
  level_heap    heap in use at the end of a level run (our own figure, no ratio needed: the goal is
                an absolute bound, the peer's is shown for scale)
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
OUR_MENU_SWAP = 2   # the blank first picture (the key lands in the first frame after it), the menu
PEER_MENU_SWAP = 3  # a blank frame, its loading screen, then the menu
LEVEL_WINDOW = (3.0, 9.0)  # seconds after launch: past loading and warm-up
LEVEL_RUN = 9.5

OUR_LEVEL_SCRIPT = """{"set": {"level": 0, "vehicle": 0}}
{"load": "Game"}
{"bot": true}
{"advance": 600}
"""


def build_shim(work):
    shim = os.path.join(work, "swap_clock.so")
    subprocess.run(["cc", "-O2", "-shared", "-fPIC", "-o", shim, os.path.join(HERE, "swap_clock.c"), "-ldl"],
                   check=True)
    return shim


def run_logged(cmd, shim, log, extra_env, cwd, timeout=60):
    # A display server that was slow to let go of the previous run's client can refuse the next one
    # for a moment; such a start shows no frame and is tried again.
    attempts = 5
    for attempt in range(attempts):
        try:
            return run_logged_once(cmd, shim, log, extra_env, cwd, timeout)
        except RuntimeError:
            if attempt == attempts - 1:
                raise
            time.sleep(2.0)


def run_logged_once(cmd, shim, log, extra_env, cwd, timeout):
    if os.path.exists(log):
        os.remove(log)
    env = dict(os.environ)
    env.update(extra_env)
    env.update({"LD_PRELOAD": shim, "SWAP_CLOCK_LOG": log})
    env["SWAP_CLOCK_T0"] = repr(time.time())
    done = subprocess.run(cmd, env=env, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=timeout)
    swaps = []
    with open(log, "a+") as f:
        f.seek(0)
        for line in f:
            parts = line.split()
            if len(parts) == 6:
                swaps.append((int(parts[0]), float(parts[1]), float(parts[2]), int(parts[3]), int(parts[4]),
                              int(parts[5])))
    if not swaps:
        tail = [l for l in done.stdout.decode(errors="replace").splitlines() if "ALSA lib" not in l][-8:]
        raise RuntimeError("no frame was shown by: %s (exit %d)\n%s" % (" ".join(cmd), done.returncode, "\n".join(tail)))
    return swaps


def start_figures(swaps, menu_swap):
    menu = [s for s in swaps if s[0] == menu_swap]
    if not menu:
        raise RuntimeError("the main menu's swap was never reached")
    return {"first_frame": swaps[0][1], "main_menu": menu[0][1]}


def level_figures(swaps, uncapped, game_seconds_per_swap=None):
    inside = [s for s in swaps if LEVEL_WINDOW[0] <= s[1] <= LEVEL_WINDOW[1]]
    if len(inside) < 10:
        raise RuntimeError("too few frames in the level window")
    last = swaps[-1]
    if uncapped:
        gaps = [b[1] - a[1] for a, b in zip(inside, inside[1:])]
        return {"level_frame": statistics.median(gaps)}
    wall = inside[-1][1] - inside[0][1]
    played = wall if game_seconds_per_swap is None else (len(inside) - 1) * game_seconds_per_swap
    return {"level_cpu": (inside[-1][2] - inside[0][2]) / played, "level_peak": last[4] / 1024.0,
            "level_heap": last[5] / 1024.0}


def summary(values):
    return min(values), statistics.median(values), max(values)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("build_dir")
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--peer", default="/usr/games/xmoto")
    ap.add_argument("--peer-level", default="_iL00_")
    ap.add_argument("--frames-dir", help="save the main-menu picture of each game's first run here")
    args = ap.parse_args()
    args.build_dir = os.path.abspath(args.build_dir)
    if not os.environ.get("DISPLAY"):
        sys.exit("needs a display (DISPLAY); run under Xvfb at 1280x720")
    if not shutil.which(args.peer):
        sys.exit(args.peer + " is not installed")
    game = os.path.join(args.build_dir, "app", "skarvelo")
    sim = os.path.join(args.build_dir, "app", "skarvelo-sim")
    work = tempfile.mkdtemp(prefix="side-by-side-")
    shim = build_shim(work)
    script = os.path.join(work, "level.jsonl")
    with open(script, "w") as f:
        f.write(OUR_LEVEL_SCRIPT)
    # Both games keep their saves in a scratch home, warmed by a first run that is not counted.
    home = {"HOME": os.path.join(work, "home"), "XDG_DATA_HOME": os.path.join(work, "home", "data"),
            "XDG_STATE_HOME": os.path.join(work, "home", "state"),
            "XDG_CONFIG_HOME": os.path.join(work, "home", "config"), "XDG_CACHE_HOME": os.path.join(work, "home", "cache")}
    os.makedirs(home["HOME"], exist_ok=True)
    peer_base = [args.peer, "--nowww", "-res", "1280x720", "-win"]
    log = os.path.join(work, "swaps.log")

    def ours_start(dump):
        env = dict(home, SWAP_CLOCK_KEY_AT="1", SWAP_CLOCK_QUIT_AT=str(OUR_MENU_SWAP))
        if dump:
            env["SWAP_CLOCK_DUMP"] = str(OUR_MENU_SWAP)
        return start_figures(run_logged([game], shim, log, env, work), OUR_MENU_SWAP)

    def peer_start(dump):
        env = dict(home, SWAP_CLOCK_QUIT_AT=str(PEER_MENU_SWAP))
        if dump:
            env["SWAP_CLOCK_DUMP"] = str(PEER_MENU_SWAP)
        return start_figures(run_logged(peer_base, shim, log, env, work), PEER_MENU_SWAP)

    def ours_level(uncapped):
        cmd = [sim, "scenario", script, "--window"] + (["--no-vsync"] if uncapped else [])
        env = dict(home, SWAP_CLOCK_QUIT_AFTER=str(LEVEL_RUN))
        return level_figures(run_logged(cmd, shim, log, env, work), uncapped, 1.0 / 60.0)

    def peer_level(uncapped):
        cmd = peer_base + ["-l", args.peer_level] + (["--timedemo"] if uncapped else [])
        env = dict(home, SWAP_CLOCK_QUIT_AFTER=str(LEVEL_RUN))
        return level_figures(run_logged(cmd, shim, log, env, work), uncapped)

    def keep_frame(name):
        dumped = log + ".%d.ppm"
        for index in (OUR_MENU_SWAP, PEER_MENU_SWAP):
            if args.frames_dir and os.path.exists(dumped % index):
                os.makedirs(args.frames_dir, exist_ok=True)
                shutil.move(dumped % index, os.path.join(args.frames_dir, name + "-menu.ppm"))

    # Warm-up, not counted: the peer builds its level database on its first run in a new home.
    run_logged(peer_base, shim, log, dict(home, SWAP_CLOCK_QUIT_AFTER="20"), work)
    ours_start(False), peer_start(False), ours_level(False), peer_level(False)
    ours, peer = {}, {}

    def add(side, figures):
        for k, v in figures.items():
            side.setdefault(k, []).append(v)

    for run in range(args.runs):
        add(ours, ours_start(run == 0))
        keep_frame("ours")
        add(peer, peer_start(run == 0))
        keep_frame("peer")
        for uncapped in (True, False):
            add(ours, ours_level(uncapped))
            add(peer, peer_level(uncapped))
    units = {"first_frame": ("ms", 1e3), "main_menu": ("ms", 1e3), "level_frame": ("ms", 1e3),
             "level_cpu": ("cpu s/s", 1.0), "level_peak": ("MiB", 1.0), "level_heap": ("MiB", 1.0)}
    print("%-12s %28s %28s %24s" % ("figure", "ours (min/median/max)", "peer (min/median/max)",
                                     "ratio (min/median/max)"))
    for key, (unit, scale) in units.items():
        a, b = ours[key], peer[key]
        ratios = [x / y for x, y in zip(a, b)]
        fa = "/".join("%.1f" % (v * scale) if scale != 1.0 or unit == "MiB" else "%.2f" % v for v in summary(a))
        fb = "/".join("%.1f" % (v * scale) if scale != 1.0 or unit == "MiB" else "%.2f" % v for v in summary(b))
        fr = "/".join("%.2f" % v for v in summary(ratios))
        print("%-12s %22s %-7s %22s %-7s %22s" % (key, fa, unit, fb, unit, fr))
    print("runs: %d pairs, window %s s after launch, level %s (ours: level 0 with the riding bot)" %
          (args.runs, LEVEL_WINDOW, args.peer_level))
    shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
