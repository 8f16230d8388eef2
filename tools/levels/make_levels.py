#!/usr/bin/env python3
"""Writes the 27 race tracks to Assets/Levels/track_NN.json.

Run by hand after changing the track recipe; the written files are what the game reads:
    python3 tools/levels/make_levels.py [OUTDIR]

Every track is drawn from its own seeded generator, so the output is the same on every run.
Difficulty rises from track 1 to 27: more and taller hills, more ramps and jumps, more props.
Every track stays drivable with the gas held down: long climbs stay at or below 15 degrees, short
ramps at or below 20 degrees, there are no up-steps and no pits to fall into.
"""
import json
import math
import os
import random
import sys

FINISH_X = 900.0
START_X = 7.0   # just ahead of the three trucks, which stand at x = -3.5 … 3.5
LEFT_WALL_X = -30.0
RIGHT_WALL_X = 960.0
WALL_HEIGHT = 30.0
COUNT = 27
SNOW_THEME = 1          # pale white and ice-blue backdrop tints
MAX_HILL_DEG = 15.0     # long climbs
MAX_RAMP_DEG = 20.0     # short kickers and table tops

# Scenery sprites per theme (race/scenery/<name>); the snowy theme gets its own set.
THEME_SCENERY = {
    0: ["tree_round", "bush", "flowers", "rock", "fence"],           # meadow
    1: ["pine_snow", "rock_snow", "snow_bush", "sign_wood"],         # snow
    2: ["cactus", "rock_sand", "dry_bush", "sign_wood"],             # desert
    3: ["pine", "mushroom", "rock", "bush", "log"],                  # forest
    4: ["lamp_post", "rock", "bush", "sign_arrow"],                  # night
    5: ["palm", "shell", "rock_sand", "sign_arrow"],                 # beach
    6: ["jungle_tree", "fern", "rock", "flowers"],                   # jungle
    7: ["tree_autumn", "haystack", "pumpkin", "fence"],              # autumn farm
    8: ["rock_red", "crystal", "dry_bush", "sign_arrow"],            # canyon
}

# Destructible scenery by theme, as the type the track sets (remapped when the race starts):
# 4 barrel or fence, 5 cactus pot, 6 snowman, 7 scarecrow, 8 totem; 0 picks one of those at random.
THEME_DESTRUCT = {
    0: [4, 7, 0], 1: [6, 6, 4], 2: [5, 8, 0], 3: [4, 7, 8], 4: [4, 8, 0],
    5: [5, 4, 0], 6: [8, 4, 7], 7: [7, 4, 0], 8: [8, 5, 0],
}


class Track:
    def __init__(self, index):
        self.index = index
        self.theme = index % 9
        self.d = index / (COUNT - 1)          # 0 … 1
        self.rng = random.Random(4242 + 97 * index)
        self.pts = []                          # top edge, left to right
        self.blocked = []                      # x ranges where nothing is placed on the ground
        self.kickers = []                      # (x, y, angle) of every take-off
        self.tables = []                       # (x0, x1, y) flat tops of table tops
        self.props = []
        self.stars = []
        self.decor = []

    # ---- ground ----
    def add(self, x, y):
        if self.pts and abs(self.pts[-1][0] - x) < 1e-6 and abs(self.pts[-1][1] - y) < 1e-6:
            return
        self.pts.append((round(x, 3), round(y, 3)))

    @property
    def x(self):
        return self.pts[-1][0]

    @property
    def y(self):
        return self.pts[-1][1]

    def flat(self, length):
        self.add(self.x + length, self.y)

    def hill(self, length, height):
        """A smooth cosine bump (height > 0) or dip (height < 0) that ends where it started."""
        limit = math.tan(math.radians(MAX_HILL_DEG)) * length / math.pi
        height = max(-limit, min(limit, height))
        x0, y0 = self.x, self.y
        n = max(8, int(length / 1.5))
        for k in range(1, n + 1):
            t = k / n
            self.add(x0 + length * t, y0 + height * 0.5 * (1 - math.cos(2 * math.pi * t)))

    def climb(self, length, rise):
        """A long S-shaped climb or descent from one level to another."""
        limit = math.tan(math.radians(MAX_HILL_DEG)) * length * 2 / math.pi
        rise = max(-limit, min(limit, rise))
        x0, y0 = self.x, self.y
        n = max(8, int(length / 1.5))
        for k in range(1, n + 1):
            t = k / n
            self.add(x0 + length * t, y0 + rise * 0.5 * (1 - math.cos(math.pi * t)))

    def kicker(self, height, deg):
        """A straight ramp up, then a drop straight down: a jump."""
        deg = min(deg, MAX_RAMP_DEG)
        length = height / math.tan(math.radians(deg))
        x0, y0 = self.x, self.y
        self.add(x0 + length, y0 + height)
        self.kickers.append((x0 + length, y0 + height, deg))
        self.add(x0 + length + 0.01, y0)
        self.blocked.append((x0 - 3, x0 + length + 14))
        return x0 + length

    def table(self, height, deg, top):
        deg = min(deg, MAX_RAMP_DEG)
        length = height / math.tan(math.radians(deg))
        x0, y0 = self.x, self.y
        self.add(x0 + length, y0 + height)
        self.kickers.append((x0 + length, y0 + height, deg))
        self.add(x0 + length + top, y0 + height)
        self.tables.append((x0 + length, x0 + length + top, y0 + height))
        self.add(x0 + 2 * length + top, y0)
        self.blocked.append((x0 - 3, x0 + 2 * length + top + 6))

    def ground_y(self, x):
        """Height of the ground's top at x (the lower side where the ground drops straight down)."""
        pts = self.pts
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            if ax <= x <= bx and bx - ax > 0.05:
                t = (x - ax) / (bx - ax)
                return ay + (by - ay) * t
        best = min(pts, key=lambda p: abs(p[0] - x))
        return best[1]

    def slope_deg(self, x, span=2.0):
        return math.degrees(math.atan2(self.ground_y(x + span) - self.ground_y(x - span), 2 * span))

    def is_free(self, x, margin=0.0):
        return all(not (a - margin <= x <= b + margin) for a, b in self.blocked)

    def calm(self, x, max_deg=4.0):
        return (self.is_free(x) and abs(self.slope_deg(x)) <= max_deg
                and abs(self.slope_deg(x - 2)) <= max_deg and abs(self.slope_deg(x + 2)) <= max_deg)

    def build_ground(self):
        rng, d = self.rng, self.d
        self.add(LEFT_WALL_X, WALL_HEIGHT)
        self.add(LEFT_WALL_X, 0.0)
        self.flat(30 - LEFT_WALL_X + 10)          # start straight, to x = 40
        self.blocked.append((LEFT_WALL_X, 40))
        features = ["hill", "hill", "flat", "climb"]
        features += ["kicker"] * (1 + int(3 * d))
        features += ["table"] * int(3 * d)
        features += ["hill"] * int(3 * d)
        while self.x < 810:
            f = rng.choice(features)
            room = 840 - self.x
            if f == "flat":
                self.flat(min(room, rng.uniform(10, 22)))
            elif f == "hill":
                length = min(room, rng.uniform(28, 55))
                height = rng.uniform(0.8, 1.2) * (1.2 + 4.0 * d) * rng.choice([1, 1, -0.7])
                self.hill(length, height)
            elif f == "climb":
                length = min(room, rng.uniform(40, 70))
                target = rng.uniform(-6, 10) * (0.4 + d)
                target = max(-12.0, min(18.0, self.y + target))
                self.climb(length, target - self.y)
            elif f == "kicker" and room > 30:
                self.flat(8)
                self.kicker(rng.uniform(0.8, 1.2) * (0.9 + 1.6 * d), 12 + 8 * d * rng.uniform(0.6, 1.0))
                self.flat(14)
            elif f == "table" and room > 40:
                self.flat(8)
                self.table(rng.uniform(1.2, 2.0 + 1.0 * d), 14 + 5 * d, rng.uniform(5, 9))
                self.flat(10)
        # Back down gently to the finish straight.
        self.climb(max(20.0, 860 - self.x), -self.y * 0.6)
        self.flat(max(0.0, 880 - self.x))
        self.add(RIGHT_WALL_X, self.y)
        self.add(RIGHT_WALL_X, self.y + WALL_HEIGHT)
        self.blocked.append((875, RIGHT_WALL_X))

    # ---- things on the track ----
    def spot(self, lo=45, hi=868, max_deg=4.0, gap=7.0, tries=400):
        used = [p["x"] for p in self.props]
        for _ in range(tries):
            x = round(self.rng.uniform(lo, hi), 2)
            if self.calm(x, max_deg) and all(abs(x - u) >= gap for u in used):
                return x
        return None

    def prop(self, ptype, x, **extra):
        p = {"type": ptype, "x": round(x, 3), "y": round(self.ground_y(x), 3)}
        p.update(extra)
        self.props.append(p)
        return p

    def place_props(self):
        rng, d = self.rng, self.d
        counts = {
            "MazeBallCollect": 1, "Crate": 3 + round(6 * d), "Cracker": 2 + round(4 * d), "CrushCar": 1 + round(2 * d),
            "Destructables": 2 + round(4 * d), "SpringIt": 1 + round(2 * d),
            "WaterSplash": 1 + round(2 * d), "ufo": 1 + round(2 * d),
            "BallonGame": 3 + round(5 * d),
        }
        # Beams: planks laid as ramps on flat ground, from the third track on.
        for _ in range(round(3 * d)):
            x = self.spot(max_deg=1.0, gap=12)
            if x is None:
                continue
            deg = round(10 + 6 * d, 1)
            length = 6.0
            self.prop("BeamRot", x, rot=deg, length=length)
            top = x + length * math.cos(math.radians(deg))
            self.blocked.append((x - 4, top + 14))
            self.kickers.append((top, self.ground_y(x) + length * math.sin(math.radians(deg)), deg))
        # Containers sit on the flat tops of table tops, flush with the ramp, as part of the jump.
        for (a, b, y) in self.tables[: 1 + round(2 * d)]:
            if b - a >= 5.5:
                self.props.append({"type": "ShippingContainer", "x": round((a + b) / 2, 3), "y": round(y, 3),
                                   "width": round(b - a, 3)})
        for kind, n in counts.items():
            for _ in range(n):
                # Things in the air or light on the ground may sit on slopes too.
                steep = kind in ("ufo", "BallonGame", "Cracker", "MazeBallCollect")
                slope = 12.0 if steep else 4.0
                x = self.spot(max_deg=slope)
                if x is None:
                    x = self.spot(max_deg=slope + 2.0, gap=4.0)
                if x is None:
                    continue
                if kind == "Crate":
                    # Crates come in small groups side by side.
                    group = 1 + rng.randrange(3 if d > 0.3 else 2)
                    for k in range(group):
                        if self.calm(x + 1.1 * k):
                            self.prop("Crate", x + 1.1 * k)
                elif kind == "Destructables":
                    placed = sum(1 for q in self.props if q["type"] == kind)
                    # Every snowy track has a snowman to knock over.
                    first = THEME_DESTRUCT[self.theme][0] if placed == 0 else None
                    self.prop(kind, x, kind=first if first is not None else rng.choice(THEME_DESTRUCT[self.theme]))
                elif kind == "ufo":
                    self.prop(kind, x, bird=rng.random() < 0.5)
                elif kind == "BallonGame":
                    self.prop(kind, x, lift=round(rng.uniform(1.6, 2.2), 2))
                else:
                    self.prop(kind, x)
        # A few balloons high over jumps, for the jump button.
        for (kx, ky, deg) in self.kickers[: 1 + round(2 * d)]:
            self.props.append({"type": "BallonGame", "x": round(kx + 4, 3), "y": round(ky, 3), "lift": 3.0})

    def place_stars(self):
        rng, d = self.rng, self.d
        target = 30 + round(30 * d)
        stars = []
        # Arcs over every take-off, along the flight of a truck going about 8 m/s.
        for (kx, ky, deg) in self.kickers:
            if len(stars) + 6 > target - 10:
                break
            v, a = 8.0, math.radians(deg + 8)
            for k in range(1, 7):
                t = 0.12 * k
                sx = kx + v * math.cos(a) * t
                sy = ky + 1.2 + v * math.sin(a) * t - 4.9 * t * t
                stars.append((sx, max(sy, self.ground_y(sx) + 1.0)))
        # A column over each spring, for the throw.
        for p in self.props:
            if p["type"] == "SpringIt" and len(stars) + 3 <= target - 5:
                for k in range(3):
                    stars.append((p["x"] + 1.5 + 0.8 * k, p["y"] + 3.0 + 1.2 * k))
        # Lines along calm ground fill up the rest.
        tries = 0
        while len(stars) < target and tries < 500:
            tries += 1
            x0 = rng.uniform(45, 860)
            if not self.calm(x0, 8.0):
                continue
            if any(abs(x0 - sx) < 12 for sx, _ in stars):
                continue
            for k in range(min(5, target - len(stars))):
                x = x0 + 2.0 * k
                stars.append((x, self.ground_y(x) + 1.1))
        stars.sort()
        self.stars = [[round(x, 3), round(y, 3)] for x, y in stars[:60]]

    def place_decor(self):
        rng = self.rng
        names = THEME_SCENERY[self.theme]
        x = LEFT_WALL_X + 6
        while x < RIGHT_WALL_X - 6:
            if abs(self.slope_deg(x)) < 12:
                self.decor.append({"sprite": "race/scenery/" + rng.choice(names), "x": round(x, 2),
                                   "y": round(self.ground_y(x) - 0.15, 3),
                                   "scale": round(rng.uniform(0.8, 1.25), 2)})
            x += rng.uniform(7, 16)
        self.decor.append({"sprite": "race/scenery/sign_start", "x": -6.0, "y": round(self.ground_y(-6), 3),
                           "scale": 1.0})
        self.decor.append({"sprite": "race/scenery/sign_finish", "x": 894.0, "y": round(self.ground_y(894), 3),
                           "scale": 1.0})

    def check(self):
        pts = self.pts
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            assert bx >= ax, (self.index, ax, bx)
            if bx - ax < 0.05:
                # Straight drops only, never an up-step, except the two walls at the ends.
                assert by < ay or ax in (LEFT_WALL_X, RIGHT_WALL_X), (self.index, ax, ay, by)
                continue
            deg = math.degrees(math.atan2(by - ay, bx - ax))
            assert deg <= MAX_RAMP_DEG + 0.01, (self.index, ax, deg)
        assert 30 <= len(self.stars) <= 60, (self.index, len(self.stars))
        assert sum(1 for p in self.props if p["type"] == "MazeBallCollect") == 1, self.index

    def to_json(self):
        lowest = min(y for _, y in self.pts)
        return {
            "name": "Track %02d" % (self.index + 1),
            "index": self.index,
            "theme": self.theme,
            "ground": [list(p) for p in self.pts],
            "groundBottom": round(lowest - 20.0, 3),
            "start": [START_X, self.ground_y(START_X)],
            "finish": [FINISH_X, self.ground_y(FINISH_X)],
            "stars": self.stars,
            "props": self.props,
            "decorations": self.decor,
        }


def make(index):
    t = Track(index)
    t.build_ground()
    t.place_props()
    t.place_stars()
    t.place_decor()
    t.check()
    return t.to_json()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "Assets", "Levels")
    os.makedirs(out, exist_ok=True)
    for i in range(COUNT):
        data = make(i)
        with open(os.path.join(out, "track_%02d.json" % (i + 1)), "w") as f:
            json.dump(data, f, separators=(",", ":"))
            f.write("\n")
        kinds = {}
        for p in data["props"]:
            kinds[p["type"]] = kinds.get(p["type"], 0) + 1
        print("track %02d theme %d: %d points, %d stars, props %s" % (
            i + 1, data["theme"], len(data["ground"]), len(data["stars"]), kinds))


if __name__ == "__main__":
    main()
