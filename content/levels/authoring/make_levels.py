#!/usr/bin/env python3
"""Writes the level data files (../level_NN.json) from the course descriptions below.

Each course is a list of sections laid end to end from x = 0; the script turns them into terrain
polylines, gaps with death zones under them, checkpoints, obstacles, the finish and props.
Run it again after changing a course; the checkpoint ids are derived from the level and the
checkpoint's order, so they stay the same across runs.
"""
import json
import math
import os
import random
import re
import uuid

import course_features as features

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)
ID_NAMESPACE = uuid.UUID("6f1d3c2a-5b7e-4c1d-9a8e-2f4b6d8c0e11")

THEMES = {
    "jungle": {"music": "Jungle_birds", "sky": {"top": [0.22, 0.52, 0.80], "horizon": [0.86, 0.93, 0.78],
                                                "bottom": [0.30, 0.45, 0.26]},
               "props": ["palm", "tree", "bush", "fern", "rock"]},
    "lake": {"music": "LakeAndWater", "sky": {"top": [0.30, 0.55, 0.85], "horizon": [0.80, 0.90, 0.95],
                                              "bottom": [0.30, 0.45, 0.55]},
             "props": ["tree", "bush", "rock"]},
    "snow": {"music": "SnowWind", "sky": {"top": [0.55, 0.65, 0.80], "horizon": [0.92, 0.94, 0.97],
                                          "bottom": [0.80, 0.84, 0.90]},
             "props": ["tree", "rock"]},
    "meadow": {"music": "nature003", "sky": {"top": [0.35, 0.60, 0.90], "horizon": [0.90, 0.95, 0.85],
                                             "bottom": [0.45, 0.60, 0.30]},
               "props": ["tree", "bush", "fern"]},
    "dusk": {"music": "RevensLoop", "sky": {"top": [0.20, 0.15, 0.35], "horizon": [0.95, 0.55, 0.35],
                                            "bottom": [0.25, 0.18, 0.22]},
             "props": ["tree", "rock", "bush"]},
}

STEP = 1.0  # metres between terrain points on curved sections


class Course:
    def __init__(self, index):
        self.index = index
        self.strips = [[(-12.0, 6.0), (-10.0, 6.0), (-9.0, 0.0)]]  # a bank behind the start
        self.x, self.y = -9.0, 0.0
        self.deaths, self.checkpoints, self.obstacles = [], [], []
        self.platforms, self.lifts, self.steps = [], [], []  # see course_features.py
        self.lowest = 0.0

    def point(self, x, y):
        self.strips[-1].append((round(x, 3), round(y, 3)))
        self.x, self.y = x, y
        self.lowest = min(self.lowest, y)

    def flat(self, length):
        self.point(self.x + length, self.y)

    def ramp(self, length, rise):
        # Eased ends so the wheels roll onto and off the slope.
        x0, y0, n = self.x, self.y, max(2, int(length / STEP))
        for i in range(1, n + 1):
            t = i / n
            s = t * t * (3 - 2 * t)
            self.point(x0 + length * t, y0 + rise * (0.5 * t + 0.5 * s))

    def kicker(self, length, rise):
        # A straight launch ramp ending sharp, for jumps.
        self.point(self.x + length, self.y + rise)

    def hills(self, length, amplitude, wavelength):
        x0, y0, n = self.x, self.y, max(2, int(length / STEP))
        for i in range(1, n + 1):
            t = length * i / n
            self.point(x0 + t, y0 + amplitude * (1 - math.cos(2 * math.pi * t / wavelength)) / 2)

    def gap(self, width, look="water", drop=6.0):
        """Ends the ground here and starts it again `width` further on; a death zone fills the hole."""
        left = self.x
        self.point(left + 0.3, self.y - drop)  # the lip's face
        self.strips.append([])
        # The water lies a metre below the lips, so only a bike that falls in touches it.
        self.deaths.append({"position": [round(left + width / 2, 3), round(self.y - 2.0, 3)],
                            "size": [round(width + 0.4, 3), 2.0], "look": look})
        land = self.y + drop
        self.strips[-1].append((round(left + width - 0.3, 3), round(land - drop, 3)))
        self.point(left + width, land)

    def checkpoint(self):
        n = len(self.checkpoints)
        ident = "Game_" + str(uuid.uuid5(ID_NAMESPACE, "level-%d-checkpoint-%d" % (self.index, n)))
        self.checkpoints.append({"id": ident, "position": [round(self.x + 2.0, 3), round(self.y, 3)],
                                 "saveHeight": 1.0})
        self.flat(4.0)

    def spike_pit(self, width, kick=1.0):
        """A launch ramp, then a hollow with spikes on its floor, then the ground again a kick lower."""
        base = self.y
        self.kicker(8.0, kick)
        self.point(self.x + 0.6, base - 1.4)
        floor = self.x
        self.obstacles.append({"shape": "spikes", "position": [round(floor + width / 2, 3), round(base - 1.4 + 0.25, 3)],
                               "size": [width, 0.5]})
        self.point(floor + width, base - 1.4)
        self.point(self.x + 0.6, base)

    def jump_gap(self, width, kick=1.2, look="water"):
        """A launch ramp and a gap with water (or a pit) under it; the far side is level with the near one."""
        self.kicker(8.0, kick)
        self.flat(1.0)
        self.gap(width, look)
        self.ramp(6.0, -kick)

    def log(self, radius=0.3):
        self.obstacles.append({"shape": "log", "position": [round(self.x + 1.0, 3), round(self.y + radius, 3)],
                               "size": [radius * 2, radius * 2]})
        self.flat(2.0)

    def spikes(self, width, height=0.5):
        # Spikes stand in a hollow, so only a rider who lands short touches them.
        self.obstacles.append({"shape": "spikes", "position": [round(self.x + width / 2, 3),
                                                               round(self.y + height / 2, 3)],
                               "size": [width, height]})
        self.flat(width)

    def step(self, height=0.9):
        features.step(self, height)

    def rock(self, width, height):
        self.obstacles.append({"shape": "box", "position": [round(self.x + width / 2, 3),
                                                            round(self.y + height / 2, 3)],
                               "size": [width, height], "rotation": 0})
        self.flat(width)


def finish(course, theme, name, countdown, seed):
    c = course
    c.flat(6.0)
    gate_x, gate_y = c.x, c.y
    c.flat(30.0)
    c.point(c.x + 1.0, c.y + 6.0)  # the wall at the end of the run-out
    bottom = round(c.lowest - 25.0, 3)
    rng = random.Random(seed)
    props = []
    for strip in c.strips:
        for (x0, y0), (x1, y1) in zip(strip, strip[1:]):
            if x1 - x0 < 0.5 or rng.random() > 0.22:
                continue
            kind = rng.choice(THEMES[theme]["props"])
            props.append({"kind": kind, "position": [round(x0, 2), round(y0, 2), round(rng.uniform(4.5, 12.0), 2)],
                          "scale": round(rng.uniform(0.7, 1.5), 2)})
    level = {
        "name": name,
        "theme": theme,
        "music": THEMES[theme]["music"],
        "countdown": countdown,
        "start": {"position": [0.0, 1.2], "rotation": 0},
        "sky": THEMES[theme]["sky"],
        "ground": [{"points": [list(p) for p in s], "bottom": bottom} for s in c.strips],
        "obstacles": c.obstacles,
        # The net under everything: a rider who leaves the course falls into it.
        "deathZones": c.deaths + [{"position": [round((c.x - 12) / 2, 3), bottom - 5.0],
                                   "size": [round(c.x + 40, 3), 4.0], "look": "pit"}],
        "checkpoints": c.checkpoints,
        "finish": {"position": [round(gate_x, 3), round(gate_y, 3)], "size": [1.0, 6.0]},
        "fireworks": [[round(gate_x + dx, 2), round(gate_y + 7.0, 2), 2.0] for dx in (-3.0, 0.0, 3.0)],
        "props": props,
    }
    if c.platforms:
        level["platforms"] = c.platforms
    return level


def level0():
    # Gentle: rolling ground, a table-top, one small spike pit to hop.
    c = Course(0)
    c.flat(25); c.hills(40, 1.2, 20); c.flat(10)
    c.ramp(12, 2.0); c.flat(12); c.ramp(12, -2.0); c.flat(10)
    c.checkpoint()
    c.hills(30, 0.5, 15); c.flat(12)
    c.spike_pit(2.0, 1.0); c.flat(20)
    c.checkpoint()
    c.hills(40, 1.5, 20); c.flat(10)
    return finish(c, "jungle", "Jungle Trail", 50, 100)


def level1():
    # Two water jumps, a bigger table-top and a spike pit.
    c = Course(1)
    c.flat(25); c.hills(30, 1.5, 15); c.flat(10)
    c.jump_gap(3.5, 1.2); c.flat(16)
    c.checkpoint()
    c.ramp(16, 3.5); c.flat(10); c.ramp(16, -3.5); c.flat(12)
    c.spike_pit(2.5, 1.1); c.flat(14)
    c.hills(30, 0.8, 10); c.flat(10)
    c.checkpoint()
    c.jump_gap(4.5, 1.4); c.flat(14)
    c.hills(36, 2.0, 18); c.flat(10)
    return finish(c, "jungle", "River Crossing", 60, 101)


def level2():
    # Longer gaps, a climb to a drop, a log on the crest, steeper hills.
    c = Course(2)
    c.flat(25); c.hills(40, 2.0, 20); c.flat(10)
    c.jump_gap(5.0, 1.5); c.flat(14)
    c.spike_pit(3.0, 1.2); c.flat(14)
    c.checkpoint()
    c.ramp(24, 6.0); c.flat(14); c.ramp(20, -6.0); c.flat(12)
    c.hills(30, 1.0, 7.5); c.flat(12)
    c.checkpoint()
    c.jump_gap(6.0, 1.7, "pit"); c.flat(14)
    c.spike_pit(3.5, 1.3); c.flat(14)
    c.hills(40, 2.5, 20); c.flat(10)
    return finish(c, "jungle", "Canopy Run", 70, 102)


# Lake: water everywhere, the first moving decks.
def level3():
    c = Course(3)
    c.flat(25); c.hills(30, 1.2, 15); c.flat(10)
    c.kicker(8, 1.2); c.flat(2); c.gap(4.0, "water"); c.flat(16)
    c.checkpoint()
    c.flat(12); features.ferry(c, 14.0); c.flat(16)
    c.checkpoint()
    c.flat(8); c.ramp(12, 2.5); c.flat(6); c.ramp(12, -2.5); c.flat(8); c.log(0.25); c.flat(10)
    return finish(c, "lake", "Lakeside", 60, 103)


def level4():
    c = Course(4)
    c.flat(25); c.hills(32, 1.4, 16); c.flat(8)
    c.checkpoint()
    c.flat(12); features.ferry(c, 16.0, speed=3.5); c.flat(14)
    c.kicker(8, 1.4); c.flat(2); c.gap(5.0, "water"); c.flat(16)
    c.checkpoint()
    c.flat(10); c.log(0.3); c.flat(8); features.ferry(c, 12.0, deck=4.5); c.flat(12)
    c.hills(30, 1.0, 10); c.flat(8)
    return finish(c, "lake", "Ferry Crossing", 60, 104)


def level5():
    c = Course(5)
    c.flat(25); c.hills(30, 1.5, 15); c.flat(10)
    c.kicker(9, 1.5); c.flat(2); c.gap(6.0, "water"); c.flat(16)
    c.checkpoint()
    c.flat(10); features.launcher(c, 2.5); c.flat(20)
    c.step(); c.flat(14)
    c.checkpoint()
    c.flat(10); features.ferry(c, 15.0, speed=3.5); c.flat(12)
    c.rock(1.0, 0.4); c.flat(10); c.hills(24, 1.2, 12); c.flat(8)
    return finish(c, "lake", "Stepping Stones", 70, 105)


# Snow: big slopes, lifts and pits.
def level6():
    c = Course(6)
    c.flat(25); c.ramp(20, 4.0); c.flat(8); c.ramp(20, -4.0); c.flat(10)
    c.checkpoint()
    c.flat(10); features.lift(c, 3.0); c.flat(18)
    c.kicker(9, 1.5); c.flat(2); c.gap(6.0, "pit", 8.0); c.flat(16)
    c.checkpoint()
    c.flat(8); c.rock(1.2, 0.3); c.flat(10); c.ramp(16, -3.0); c.flat(8); c.hills(30, 1.0, 15); c.flat(8)
    return finish(c, "snow", "Frozen Pass", 60, 106)


def level7():
    c = Course(7)
    c.flat(25); c.hills(36, 2.0, 18); c.flat(10)
    c.kicker(10, 2.5); c.flat(1); c.gap(10.0, "pit", 8.0); c.ramp(10, -2.0); c.flat(16)
    c.checkpoint()
    c.flat(26); c.log(0.3); c.flat(10)
    c.ramp(24, 6.0); c.flat(6); c.ramp(24, -6.0); c.flat(12)
    c.checkpoint()
    c.flat(10); c.kicker(9, 1.8); c.flat(2); c.gap(7.0, "pit", 8.0); c.flat(14); c.hills(30, 1.2, 10); c.flat(8)
    return finish(c, "snow", "Avalanche Ridge", 55, 107)


def level8():
    c = Course(8)
    c.flat(25); c.hills(30, 1.5, 12); c.flat(10)
    c.checkpoint()
    c.flat(10); features.launcher(c, 2.8); c.flat(16); c.spike_pit(2.0, 1.0); c.flat(16)
    c.kicker(9, 1.6); c.flat(2); c.gap(6.0, "pit", 8.0); c.flat(16)
    c.checkpoint()
    c.flat(10); features.ferry(c, 14.0, speed=4.0, look="pit"); c.flat(12)
    features.lift(c, 2.5, speed=2.0); c.flat(14); c.ramp(20, -2.5); c.flat(8)
    return finish(c, "snow", "Ice Cave", 80, 108)


# Meadow: long rolling runs, flips off big kickers.
def level9():
    c = Course(9)
    c.flat(25); c.hills(40, 2.0, 20); c.flat(10)
    c.kicker(10, 2.8); c.flat(1); c.gap(12.0, "pit", 8.0); c.ramp(10, -2.8); c.flat(16)
    c.checkpoint()
    c.flat(10); c.log(0.3); c.flat(10); c.hills(30, 1.2, 10); c.flat(10)
    c.checkpoint()
    c.flat(10); c.kicker(9, 1.8); c.flat(2); c.gap(6.0, "water"); c.flat(12); c.rock(1.0, 0.45); c.flat(10)
    c.hills(36, 2.2, 18); c.flat(8)
    return finish(c, "meadow", "Green Rollers", 55, 109)


def level10():
    c = Course(10)
    c.flat(25); c.hills(36, 1.8, 12); c.flat(10)
    c.checkpoint()
    c.flat(10); features.ferry(c, 18.0, deck=5.0, speed=4.0); c.flat(12)
    c.flat(14); c.spike_pit(2.5, 1.0); c.flat(16)
    c.checkpoint()
    c.flat(10); c.kicker(10, 2.5); c.flat(1); c.gap(10.0, "water"); c.ramp(8, -2.5); c.flat(12)
    c.log(0.35); c.flat(10); c.hills(30, 1.5, 15); c.flat(8)
    return finish(c, "meadow", "Windmill Way", 60, 110)


def level11():
    c = Course(11)
    c.flat(25); c.ramp(20, 5.0); c.flat(6); c.ramp(10, -1.5); c.flat(2); c.gap(5.0, "pit", 8.0); c.flat(6)
    c.ramp(20, -3.5); c.flat(12)
    c.checkpoint()
    c.flat(10); features.launcher(c, 3.0, throw=(5.0, 10.0)); c.flat(16)
    c.kicker(9, 1.8); c.flat(2); c.gap(7.0, "water"); c.flat(14)
    c.checkpoint()
    c.flat(10); features.lift(c, 3.0); c.flat(12); c.log(0.3); c.flat(10); c.ramp(24, -3.0); c.flat(8)
    c.hills(30, 2.0, 15); c.flat(8)
    return finish(c, "meadow", "Hayloft Hill", 70, 111)


# Dusk: everything at once, longer and tighter.
def level12():
    c = Course(12)
    c.flat(25); c.hills(40, 1.6, 18); c.flat(10)
    c.kicker(10, 2.8); c.flat(1); c.gap(9.0, "pit", 8.0); c.ramp(10, -2.8); c.flat(16)
    c.checkpoint()
    c.flat(10); features.ferry(c, 16.0, deck=4.5, speed=4.0, dwell=1.5); c.flat(12)
    c.spike_pit(2.0, 1.0); c.flat(16); c.step(); c.flat(16)
    c.checkpoint()
    c.flat(10); c.kicker(9, 2.0); c.flat(2); c.gap(8.0, "pit", 8.0); c.flat(12); c.log(0.35); c.flat(10)
    c.hills(36, 1.5, 9); c.flat(8)
    return finish(c, "dusk", "Ember Road", 85, 112)


def level13():
    c = Course(13)
    c.flat(25); c.hills(36, 2.0, 12); c.flat(10)
    c.checkpoint()
    c.flat(10); features.launcher(c, 3.0, throw=(5.0, 10.0)); c.flat(14)
    features.ferry(c, 14.0, deck=4.5, speed=4.5, dwell=1.5, look="pit"); c.flat(14)
    c.checkpoint()
    c.flat(10); c.ramp(24, 6.0); c.flat(4); c.kicker(6, 1.0); c.flat(1); c.gap(5.0, "pit", 10.0); c.flat(6)
    c.ramp(24, -7.0); c.flat(12); c.rock(1.2, 0.5); c.flat(10)
    c.checkpoint()
    c.flat(10); features.lift(c, 3.5, speed=2.0); c.flat(12); c.hills(30, 1.8, 10); c.flat(8)
    return finish(c, "dusk", "Raven Cliffs", 70, 113)


def level14():
    c = Course(14)
    c.flat(25); c.hills(40, 2.5, 16); c.flat(10)
    c.kicker(10, 3.0); c.flat(1); c.gap(9.0, "pit", 8.0); c.ramp(10, -3.0); c.flat(16)
    c.checkpoint()
    c.flat(10); features.ferry(c, 18.0, deck=4.5, speed=4.5, dwell=1.5); c.flat(10)
    c.spike_pit(2.5, 1.0); c.flat(16)
    c.checkpoint()
    c.flat(10); features.launcher(c, 3.2, throw=(5.0, 10.5)); c.flat(30)
    c.kicker(9, 2.0); c.flat(2); c.gap(5.0, "water"); c.flat(12); c.log(0.35); c.flat(10)
    c.checkpoint()
    c.flat(10); c.kicker(8, 1.5); c.flat(2); c.gap(5.0, "pit", 8.0); c.flat(12)
    c.ramp(24, -3.0); c.flat(8); c.hills(36, 1.2, 12); c.flat(8)
    return finish(c, "dusk", "Last Light", 85, 114)


# Medal times per level, written by set_medals.py from the recorded finishing rides.
MEDALS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "medals.json")


def main():
    medals = {}
    if os.path.exists(MEDALS):
        with open(MEDALS) as f:
            medals = json.load(f)
    levels = [level0(), level1(), level2(), level3(), level4(), level5(), level6(), level7(), level8(), level9(),
              level10(), level11(), level12(), level13(), level14()]
    for i, level in enumerate(levels):
        if str(i) in medals:
            level["medals"] = medals[str(i)]
        with open(os.path.join(OUT, "level_%02d.json" % i), "w") as f:
            text = json.dumps(level, indent=1)
            # Short arrays of numbers on one line each, so a course reads point by point.
            text = re.sub(r"\[\s*(-?[\d.]+(?:,\s*-?[\d.]+){1,2})\s*\]",
                          lambda m: "[" + re.sub(r"\s+", " ", m.group(1)) + "]", text)
            f.write(text + "\n")


if __name__ == "__main__":
    main()
