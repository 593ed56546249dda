#!/usr/bin/env python3
"""Writes track levels from a list of pieces at distances.

A level is a few lines of text (see designs.py and README.md); this script turns each into the level
template under content/levels/ with the track, its edges, the sign, the finish block (wheel, band,
counter station, minigame areas, finish wall) or the era gate, laid out the way the game expects.

    python3 tools/levels/level_writer.py                 # every level in designs.py
    python3 tools/levels/level_writer.py era0/level07    # only the ones named
"""
import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
LEVELS_DIR = os.path.join(ROOT, "content", "levels")

SIGN_WORD = ["Sling", "Bow", "Crossbow", "Gun"]
TRACK_START = -10.0
BAR_X = 1.9

# Where the pieces past the finish line stand, relative to it.
PILLAR_BEFORE_FINISH = 8.0
WHEEL_AFTER_FINISH = 12.0
STATION_AFTER_FINISH = 28.0
FIRST_AREA_AFTER_FINISH = 45.0
AREA_SPACING = 50.0
WALL_AFTER_LAST_AREA = 32.0
TRACK_PAST_WALL = 52.0
TRACK_PAST_ERA_GATE = 16.0

TRAPS = {"Barrier": "templates/track/TrapBarrier", "Spikes": "templates/track/TrapSpikes"}
BARRELS = {"Barrel": "templates/track/Barrel", "MovingBarrel": "templates/track/MovingBarrel",
           "SlidingBarrel": "templates/track/SlidingBarrel"}
BARREL_HEALTH = {"Barrel": "Body/components/Barrel/health",
                 "MovingBarrel": "Body/components/Barrel/health",
                 "SlidingBarrel": "Mover/Barrel/Body/components/Barrel/health"}
GATE_TYPES = {"FireRange", "FireRate", "Damage", "Year", "Money", "DoubleShoot", "TripleShoot"}
BLOCK_TYPES = {"plank", "brick", "chain"}
GIFT_SKILLS = {"FireRange", "FireRate", "DoubleShoot", "TripleShoot", "Money"}


class DesignError(Exception):
    pass


def num(text, where):
    try:
        value = float(text)
    except ValueError:
        raise DesignError(f"{where}: '{text}' is not a number")
    return int(value) if value.is_integer() and "." not in text else value


def pos(x, y, z):
    return [x if x != 0 else 0, y if y != 0 else 0, float(z)]


def placed(template, name, x, z, overrides=None, y=0):
    obj = {"template": template, "name": name, "transform": {"position": pos(x, y, z)}}
    if overrides:
        obj["overrides"] = overrides
    return obj


def gate_overrides(side, gate_text, where):
    """'TYPE VALUE [rate] [BLOCK:HEALTH]' -> the gate's overrides under the side's name."""
    words = gate_text.split()
    if len(words) < 2 or words[0] not in GATE_TYPES:
        raise DesignError(f"{where}: gate '{gate_text}' should read 'TYPE VALUE [rate] [block:health]', "
                          f"TYPE one of {sorted(GATE_TYPES)}")
    key = f"{side}/components/Gate/"
    out = {key + "gateType": words[0], key + "currentValue": num(words[1], where)}
    for word in words[2:]:
        if word == "rate":
            out[key + "increaseByRate"] = True
            out[key + "increaseRate"] = 1
        elif ":" in word and word.split(":")[0] in BLOCK_TYPES:
            block, health = word.split(":")
            out[key + "isBlocked"] = True
            out[key + "blockHealth"] = num(health, where)
            out[key + "blockType"] = block
        else:
            raise DesignError(f"{where}: unknown gate word '{word}' in '{gate_text}'")
    # Keep the order the content has always used: kind, value, block, then growth.
    order = ["gateType", "currentValue", "isBlocked", "blockHealth", "blockType", "increaseByRate",
             "increaseRate"]
    return {key + k: out[key + k] for k in order if key + k in out}


class Level:
    def __init__(self, name, era, number):
        self.name, self.era, self.number = name, era, number
        self.pieces, self.bars, self.enemies = [], [], []
        self.counts = {}
        self.finish = None  # ("finish", z, areas) or ("gate", z, era name)
        self.gate_zs = []

    def next_name(self, kind):
        self.counts[kind] = self.counts.get(kind, 0) + 1
        return f"{kind}{self.counts[kind]}"

    def add(self, line, where):
        words = line.split("|")
        head = words[0].split()
        kind, args = head[0], head[1:]
        if kind == "finish":
            if len(args) != 3 or args[1] != "areas" or args[2] not in ("1", "2", "3"):
                raise DesignError(f"{where}: write 'finish Z areas N' with N 1 to 3")
            self.finish = ("finish", num(args[0], where), int(args[2]))
            return
        if kind == "eragate":
            if self.era >= 3 or len(args) != 2:
                raise DesignError(f"{where}: 'eragate Z NAME' only before the last era")
            self.finish = ("gate", num(args[0], where), args[1])
            return
        if not args:
            raise DesignError(f"{where}: '{kind}' needs a distance")
        z = num(args[0], where)
        rest = args[1:]
        if kind in ("gates2", "gates3"):
            sides = ["Left", "Right"] if kind == "gates2" else ["Left", "Middle", "Right"]
            gate_texts = [w.strip() for w in words[1:]]
            if len(gate_texts) != len(sides):
                raise DesignError(f"{where}: {kind} needs {len(sides)} gates after '|'")
            overrides = {}
            for side, gate_text in zip(sides, gate_texts):
                overrides.update(gate_overrides(side, gate_text, where))
            template = "templates/track/GateGroup2" if kind == "gates2" else "templates/track/GateGroup3"
            self.pieces.append(placed(template, self.next_name("Gates"), 0, z, overrides))
            self.gate_zs.append(z)
        elif kind == "trap" and len(rest) == 2 and rest[1] in TRAPS:
            self.pieces.append(placed(TRAPS[rest[1]], self.next_name("Trap"), num(rest[0], where), z))
        elif kind == "coins" and len(rest) == 1:
            self.pieces.append(placed("templates/track/CoinRow", self.next_name("Coins"), num(rest[0], where), z))
        elif kind == "barrel" and len(rest) in (2, 3):
            sort = rest[2] if len(rest) == 3 else "Barrel"
            if sort not in BARRELS:
                raise DesignError(f"{where}: barrel kind '{sort}' is not one of {sorted(BARRELS)}")
            self.pieces.append(placed(BARRELS[sort], self.next_name("Barrel"), num(rest[0], where), z,
                                      {BARREL_HEALTH[sort]: num(rest[1], where)}))
        elif kind == "band" and len(rest) == 2:
            self.pieces.append(placed("templates/track/SpeedBand", self.next_name("Band"), num(rest[0], where), z,
                                      {"components/SpeedObstacle/speed": num(rest[1], where)}))
        elif kind == "gift" and len(rest) == 4 and rest[1] in GIFT_SKILLS:
            self.pieces.append(placed("templates/track/GiftBox", self.next_name("GiftBox"), num(rest[0], where), z,
                                      {"components/GiftBox/skills": rest[1],
                                       "components/GiftBox/health": num(rest[2], where),
                                       "components/GiftBox/currentValue": num(rest[3], where)}))
        elif kind == "bars" and len(rest) == 1 and rest[0] in ("Bar", "BarChained"):
            n = len(self.bars) // 2 + 1
            for side, x in (("L", -BAR_X), ("R", BAR_X)):
                self.bars.append(placed(f"templates/track/bars/{rest[0]}", f"Bar{n}{side}", x, z))
        elif kind == "enemies" and len(rest) == 3 and rest[0] in ("2", "3"):
            sides = ["Left", "Right"] if rest[0] == "2" else ["Left", "Middle", "Right"]
            overrides = {}
            for side in sides:
                overrides[f"{side}/components/Enemy/enemyHealth"] = num(rest[1], where)
                overrides[f"{side}/components/Enemy/ballAmount"] = num(rest[2], where)
            self.enemies.append(placed(f"templates/enemies/EnemyGroup{rest[0]}Era{self.era}",
                                       self.next_name("Enemies"), 0, z, overrides))
        else:
            raise DesignError(f"{where}: cannot read '{line}'")

    def build(self):
        if not self.finish:
            raise DesignError(f"{self.name}: no 'finish' or 'eragate' line")
        end_z = self.finish[1]
        for p in self.pieces + self.bars + self.enemies:
            z = p["transform"]["position"][2]
            if not (TRACK_START < z < end_z):
                raise DesignError(f"{self.name}: {p['name']} at z {z} is not between the start and {end_z}")
        if self.finish[0] == "finish":
            last_area = end_z + FIRST_AREA_AFTER_FINISH + AREA_SPACING * (self.finish[2] - 1)
            wall = last_area + WALL_AFTER_LAST_AREA
            track_end = wall + TRACK_PAST_WALL
        else:
            track_end = end_z + TRACK_PAST_ERA_GATE
        length = track_end - TRACK_START
        center = (track_end + TRACK_START) / 2

        def strip(name, x, material, sx, sy):
            return {"name": name, "transform": {"position": [x, -0.1 if name == "Track" else 0, center],
                                                "scale": [sx, sy, length]},
                    "components": [{"type": "MeshRenderer", "primitive": "Cube", "material": material}]}

        children = [strip("Track", 0, f"TrackEra{self.era}", 10, 0.2),
                    strip("EdgeLeft", -5.1, "TrackEdge", 0.2, 0.3),
                    strip("EdgeRight", 5.1, "TrackEdge", 0.2, 0.3),
                    {"name": "Sign", "transform": {"position": [0, 3.5, 8.0]},
                     "components": [{"type": "Text3D", "text": f"{SIGN_WORD[self.era]} {self.number}",
                                     "fontSize": 1.5, "color": "#FFFFFF", "bold": True}]}]
        children += self.pieces
        component = {"type": "Level", "finishPos": "Finish", "generatedObjectRoot": "Generated",
                     "minigameManager": "Minigames"}
        if self.finish[0] == "finish":
            f = end_z
            children.append({"name": "Finish", "tag": "Finish", "transform": {"position": pos(0, 0, f)},
                             "components": [{"type": "BoxCollider", "isTrigger": True, "size": [10, 4, 1],
                                             "center": [0, 2, 0]}],
                             "children": [{"name": "Line",
                                           "transform": {"position": [0, 0.01, 0], "scale": [10, 0.05, 1]},
                                           "components": [{"type": "MeshRenderer", "primitive": "Cube",
                                                           "material": "FinishLine"}]}]})
            children += self.bars
            children += [placed("templates/minigames/SoldierWheel", "SoldierWheel", 0, f + WHEEL_AFTER_FINISH),
                         placed("templates/track/CounterStation", "CounterStation", 0, f + STATION_AFTER_FINISH),
                         placed("templates/track/UpgradePillar", "UpgradePillar", 2.5, f - PILLAR_BEFORE_FINISH),
                         placed("templates/track/CollectItemParent", "CollectItemParent", -2.5,
                                f - PILLAR_BEFORE_FINISH),
                         placed("templates/minigames/Band", "Band", -6.5, f + WHEEL_AFTER_FINISH, y=0.3)]
            areas = [placed("templates/minigames/MinigameArea", f"Area{i + 1}", 0,
                            f + FIRST_AREA_AFTER_FINISH + AREA_SPACING * i) for i in range(self.finish[2])]
            children.append({"name": "Minigames", "components": [{"type": "MinigameManager"}], "children": areas})
            children.append(placed("templates/finish/FinishWall", "FinishWall", 0, wall))
        else:
            # A run through the era gate wins the level there: no finish line, no minigame.
            component = {"type": "Level", "finishPos": "EraGate", "generatedObjectRoot": "Generated"}
            children.append(placed("templates/track/EraGate", "EraGate", 0, end_z,
                                   {"EraName/components/Text3D/text": self.finish[2]}))
            children += self.bars
        children += self.enemies
        children.append({"name": "Generated"})
        return {"name": f"Era{self.era}Level{self.number:02d}", "components": [component], "children": children}


def parse(key, text):
    era_part, level_part = key.split("/")
    level = Level(key, int(era_part[3:]), int(level_part[5:]))
    for i, raw in enumerate(text.splitlines(), 1):
        line = raw.split("#")[0].strip()
        if line:
            level.add(line, f"{key} line {i}")
    return level.build()


def main(argv):
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from designs import LEVELS
    names = argv or list(LEVELS)
    failed = False
    for key in names:
        if key not in LEVELS:
            print(f"no design named '{key}' in designs.py", file=sys.stderr)
            failed = True
            continue
        try:
            data = parse(key, LEVELS[key])
        except DesignError as e:
            print(f"error: {e}", file=sys.stderr)
            failed = True
            continue
        path = os.path.join(LEVELS_DIR, key + ".json")
        with open(path, "w") as out:
            json.dump(data, out, indent=1)
            out.write("\n")
        print(f"wrote {os.path.relpath(path, ROOT)}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
