#!/usr/bin/env python3
"""Sets the medal times of every level from its recorded finishing ride, then regenerates the
level files. Run it after the rides are recorded again (skarvelo-sim track record --all):

    python3 content/levels/authoring/set_medals.py build/release/app/skarvelo-sim

The riding bot's time T (level time, in physics steps of 0.02 s) sets the medals:
gold a little under T (T x 0.96, rounded down to a tenth), silver T x 1.15 and bronze T x 1.4
(rounded up to a tenth), bronze kept inside the countdown. The rationale is in ../README.md.
"""
import json
import math
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
MEDALS = os.path.join(HERE, "medals.json")

GOLD, SILVER, BRONZE = 0.96, 1.15, 1.4


def countdowns():
    out = {}
    for i in range(15):
        with open(os.path.join(os.path.dirname(HERE), "level_%02d.json" % i)) as f:
            out[i] = json.load(f)["countdown"]
    return out


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: set_medals.py PATH/TO/skarvelo-sim")
    sim = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        result = subprocess.run([sim, "replay", "record", "--all", "--out", folder], capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit("a recorded ride does not finish its level; record the rides again first\n" + result.stderr)
    limits = countdowns()
    medals = {}
    for line in result.stdout.splitlines():
        ride = json.loads(line)
        level, seconds = ride["level"], ride["timeSteps"] * 0.02
        bronze = min(math.ceil(seconds * BRONZE * 10) / 10, limits[level] - 1.0)
        silver = min(math.ceil(seconds * SILVER * 10) / 10, bronze - 0.5)
        gold = min(math.floor(seconds * GOLD * 10) / 10, silver - 0.5)
        medals[str(level)] = {"gold": round(gold, 1), "silver": round(silver, 1), "bronze": round(bronze, 1)}
        print("level %d: bot %.2f s -> gold %.1f, silver %.1f, bronze %.1f" % (level + 1, seconds, gold, silver, bronze))
    with open(MEDALS, "w") as f:
        json.dump(medals, f, indent=1, sort_keys=True)
        f.write("\n")
    subprocess.run([sys.executable, os.path.join(HERE, "make_levels.py")], check=True)


if __name__ == "__main__":
    main()
