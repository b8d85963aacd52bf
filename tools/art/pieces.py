"""Scene pieces for the cast: one piece a character (data/pieces/Cast_<Name>.json), a sprite with
its animation controller, whose clips play the frames of the character's sheet for the flags the
scripts set. Written from the same table as the sheets' catalogue, so frames and flags agree."""

import importlib.machinery
import importlib.util
import os

# The pieces are written in the layout of the scene formatter, so that tools/scenefmt --check
# passes on what this writes; defaults are left out here, as the formatter would.
_spec = importlib.util.spec_from_loader(
    "scenefmt", importlib.machinery.SourceFileLoader("scenefmt", os.path.join(os.path.dirname(__file__), "..", "scenefmt")))
scenefmt = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(scenefmt)


def at(position):
    """The "position" key of an object, left out at the origin."""
    return {"position": position} if any(position) else {}

IDLE_BLINK = [(0, 0), (3.2, 1), (3.35, 0)]  # eyes closed for a moment every four seconds


def loop(flag, frames, length, when=True):
    n = len(frames)
    c = {"flag": flag, "loop": True, "length": length,
         "tracks": [{"target": None, "property": "frame", "keys": [[round(i * length / n, 4), fr] for i, fr in enumerate(frames)]}]}
    if not when:
        c["when"] = False
    return c


def keys(flag, pairs, length, looping=True, when=True):
    c = {"flag": flag, "length": length, "tracks": [{"target": None, "property": "frame", "keys": [[t, fr] for t, fr in pairs]}]}
    if looping:
        c["loop"] = True
    if not when:
        c["when"] = False
    return c


def hold(flag, frames, step):
    """Plays the frames once and keeps the last while the flag holds (a very long loop)."""
    return keys(flag, [(round(i * step, 4), fr) for i, fr in enumerate(frames)], 600)


def idle(flag="walk"):
    return keys(flag, IDLE_BLINK, 4, when=False)


ADULT, KID = [1.2, 1.6], [1, 1.2]

# name, sheet, size, flags set at start, clips (in order: later clips win), who
CAST = [
    ("Papa", "cast/papa", ADULT, [idle(), loop("walk", list(range(2, 8)), 0.7), loop("habla", [8, 9], 0.3),
                                  keys("lanza", [(0, 10), (0.25, 11), (0.45, 12), (0.6, 13)], 0.7, looping=False)],
     "the father; \"lanza\" pitches"),
    ("PapaNoCap", "cast/papa_nocap", ADULT, [idle(), loop("walk", list(range(2, 8)), 0.7), loop("habla", [8, 9], 0.3)],
     "the father without his red cap, once he has given it to Will (Scena_3)"),
    ("Mama", "cast/mama", ADULT, [idle(), loop("walk", list(range(2, 8)), 0.7), loop("habla", [8, 9], 0.3),
                                  loop("limpia", [10, 11, 12, 13], 0.8), hold("OpenPeriodico", [16], 0.1)],
     "the mother; \"walk\" (MamaScript, PlayerMove's Mama), \"limpia\" (MamaScript2), \"OpenPeriodico\""),
    ("Nancy", "cast/nancy", KID, [idle(), loop("walk", list(range(2, 8)), 0.6), loop("habla", [8, 9], 0.3)], "Nancy"),
    ("Doctor", "cast/doctor", ADULT, [idle(), loop("walk", list(range(2, 8)), 0.7), loop("habla", [8, 9], 0.3)], "Doctor Arce"),
    ("Chuk", "cast/chuk", KID, [idle(), loop("walk", list(range(2, 8)), 0.6), loop("habla", [8, 9], 0.3)], "Chuk"),
    ("Ithan", "cast/ithan", ADULT, [keys("walk", [(0, 0), (1, 1)], 2, when=False), loop("walk", list(range(2, 8)), 0.8),
                                    loop("habla", [8, 9], 0.3)],
     "Ithan in his rocking chair; \"habla\" (IthanScript)"),
    ("Scott", "cast/scott", KID, [idle(), loop("walk", list(range(2, 8)), 0.6), loop("habla", [8, 9], 0.3)], "Scott with his torch"),
    ("Stuard", "cast/stuard", ADULT, [idle(), loop("walk", list(range(2, 8)), 0.8), loop("habla", [8, 9], 0.3)], "Stuard with his lantern"),
    ("Maestra", "cast/maestra", ADULT, [idle(), loop("walk", list(range(2, 8)), 0.7), loop("habla", [8, 9], 0.3)], "the teacher"),
    ("Ghosty", "cast/ghosty", KID, [idle("Mov"), loop("Mov", [2, 3, 4, 5], 0.8), loop("habla", [6, 7], 0.3)],
     "Ghosty; \"Mov\" (GhostMove)"),
    ("Pronch", "boss/pronch", [2.4, 2.4], [idle(), loop("walk", list(range(2, 8)), 0.7), loop("habla", [8, 9], 0.3),
                                           hold("saltar", [13, 14], 0.15), hold("caer", [15, 16], 0.2),
                                           keys("pegar", [(0, 10), (0.15, 11), (0.35, 12)], 0.5, looping=False),
                                           loop("hit", [18, 19, 20], 0.3)],
     "the boss (PronchJefe): \"walk\", \"saltar\", \"caer\", \"pegar\", \"hit\" (burning)"),
    ("PronchFEO", "boss/pronch_feo", [2.4, 2.4], [idle(), loop("walk", list(range(2, 8)), 0.8), loop("habla", [8, 9], 0.3),
                                                  keys("pegar", [(0, 10), (0.15, 11), (0.35, 12)], 0.5, looping=False),
                                                  hold("ruge", [13], 0.1)],
     "Pronch as he is (the gallery's number 7, the second phase); \"ruge\" roars"),
    ("Ed", "creatures/ed", [2, 2], [idle(), loop("walk", list(range(2, 8)), 0.8), loop("run", list(range(8, 14)), 0.4),
                                    keys("atrapa", [(0, 14), (0.15, 15), (0.3, 16)], 0.45, looping=False)],
     "Ed (FuncionalidadEd): \"walk\"; \"run\" and \"atrapa\" (catch) are for the scenes to set"),
]

CREATURES = [
    ("Creature_Eye", "Eye", "creatures/eye", [2, 2], [loop("idle", [0, 1], 1.0), loop("run", [2, 3, 4, 5], 0.4)],
     "the first eye (OjoScript): \"idle\", \"run\""),
    ("Creature_EyeUgly", "EyeUgly", "creatures/eye_ugly", [2, 2], [loop("run", [2, 3, 4, 5], 0.4), loop("shockfijo", [6, 7], 0.2)],
     "the second eye (OjoFeoScript): \"run\", \"shockfijo\""),
    ("Creature_Worm", "Worm", "creatures/worm", [4, 1.6], [keys("quieto", [(0, 0), (0.15, 1), (0.3, 2), (0.45, 3)], 0.6, when=False)],
     "the worm, crawling unless \"quieto\" is set"),
    ("Creature_BoyBat", "PlayerBate", "boy/boy_bat", [1, 1.2], [keys("bataso", [(0, 2), (0.12, 3)], 0.25, looping=False)],
     "the batting boy of the baseball game (ActivadorBeisbol's PlayerBate): \"bataso\" swings"),
    ("Creature_Bicycle", "Bici", "creatures/bicycle", [1.8, 1.6], [keys("caer", [(0, 0), (0.075, 1), (0.15, 2), (0.225, 3)], 0.3, when=False),
                                                                    hold("caer", [4, 5], 0.2)],
     "Will on his bicycle: pedalling, \"caer\" falls"),
    ("Creature_Ship", "Nave", "creatures/ship", [1.2, 0.8], [keys("muere", [(0, 0), (0.075, 1)], 0.15, when=False), loop("muere", [2, 3], 0.2)],
     "the boy's ship in the shooter: \"muere\" burns"),
    ("Creature_Mothership", "NaveMadre", "creatures/mothership", [4, 2], [loop("hit", [0, 1], 1.0, when=False), loop("hit", [2, 0], 0.15)],
     "the enemy mothership: \"hit\" flashes"),
    ("Creature_Fire", "Fuego", "fx/fire", [1.2, 1.6], [loop("apagado", [0, 1, 2, 3], 0.4, when=False)],
     "fire that burns unless \"apagado\" is set (the arena's flames)"),
    ("Prop_StreetLamp", "Farola", "props/street_lamp", [1.5, 3], [keys("apagada", [(0, 1)], 1, when=False), keys("apagada", [(0, 0)], 1)],
     "a street lamp, lit unless \"apagada\" is set"),
    ("Prop_TableLamp", "Lampara", "props/lamp_table", [0.8, 0.8], [keys("apagada", [(0, 1)], 1, when=False), keys("apagada", [(0, 0)], 1)],
     "a table lamp, lit unless \"apagada\" is set"),
    ("Prop_Television", "Tele", "props/television", [1.2, 1], [keys("on", [(0, 0)], 1, when=False), loop("on", [1], 1)],
     "the television, on while \"on\" is set"),
    ("Prop_Window", "Ventana", "props/window", [1.2, 1.2], [keys("rayo", [(0, 1)], 1, when=False), keys("rayo", [(0, 2), (0.12, 1), (0.2, 2), (0.3, 1)], 0.4, looping=False)],
     "a window with the moon; \"rayo\" flashes lightning in it"),
    ("Creature_Lever", "Palanca", "props/lever", [0.8, 1.2], [hold("on", [1], 0.1), keys("on", [(0, 0)], 1, when=False)],
     "the arena's fire lever: \"on\" pulls it"),
]


# Lights the characters and props carry: Stuard's lantern, Scott's torch, Ghosty's lantern eyes,
# the lamps, the screen, the moon in the window, the fire.
CARRIED = {
    "Farola": {"radius": 2.6, "color": [1.0, 0.82, 0.55], "intensity": 1.3, "flicker": 0.05, "offset": [0.3, 1.1]},
    "Lampara": {"radius": 1.6, "color": [1.0, 0.82, 0.55], "intensity": 1.1, "offset": [0, 0.15]},
    "Tele": {"radius": 1.5, "color": [0.65, 0.78, 1.0], "intensity": 0.9, "flicker": 0.3},
    "Ventana": {"radius": 1.4, "color": [0.62, 0.7, 1.0], "intensity": 0.7},
    "Fuego": {"radius": 2.4, "color": [1.0, 0.5, 0.25], "intensity": 1.4, "flicker": 0.4, "offset": [0, -0.2]},
    "Stuard": {"radius": 1.6, "color": [1.0, 0.8, 0.5], "intensity": 1.1, "flicker": 0.1, "offset": [0.1, -0.16]},
    "Scott": {"radius": 1.2, "color": [1.0, 0.92, 0.75], "intensity": 0.9, "offset": [0.45, -0.02]},
    "Ghosty": {"radius": 1.0, "color": [0.75, 0.9, 1.0], "intensity": 0.7, "offset": [0.05, 0.05]},
}


# A prop's light is a child "Luz", so a scene switches it off with the lamp: {"Farola/Luz": {"active": false}}.
PROP_LIGHTS = {"Farola", "Lampara", "Tele", "Ventana"}


def piece(root, sheet, size, clips, who, order):
    return {
        "description": f"{who}. A sprite with its frames (art/{sheet}.svg in art/README.md); "
                       f"include it where the character stands, or as the child of an object that carries "
                       f"the character's script and trigger area, and point the script's animator and sprite at it.",
        "objects": [{
            "name": root,
            "components": [
                {"type": "Sprite", "fields": {"image": f"art/{sheet}.png", "size": size, "order": order}},
                {"type": "AnimationController", "fields": {"clips": clips}},
            ] + ([{"type": "Light", "fields": CARRIED[root]}] if root in CARRIED and root not in PROP_LIGHTS else []),
        } | ({"children": [{"name": "Luz", **at(CARRIED[root].get("offset", [0, 0])),
                            "components": [{"type": "Light", "fields": {k: v for k, v in CARRIED[root].items() if k != "offset"}}]}]}
             if root in PROP_LIGHTS else {})],
    }


def outputs():
    out = {}
    for name, sheet, size, clips, who in CAST:
        out[f"data/pieces/Cast_{name}.json"] = piece(name, sheet, size, clips, who, 3)
    for file, root, sheet, size, clips, who in CREATURES:
        out[f"data/pieces/{file}.json"] = piece(root, sheet, size, clips, who, 4)
    for place in PLACES:
        out[f"data/pieces/{place_name(place)}.json"] = place_piece(place)
    # A scene holding every piece above once, so a test loads them all as a scene would.
    names = [k[len("data/pieces/"):-len(".json")] for k in out]
    out["tests/scenes/Art_Pieces.json"] = {
        "description": "Every character, creature and place piece of the art, once each (written by tools/art/make.py).",
        "objects": [{"name": "Main Camera", "components": [{"type": "Camera", "fields": {"size": 2.5}}]}] +
                   [{"piece": n, "position": [round(i * 0.5 - 10, 2), 0]} for i, n in enumerate(names)],
    }
    return {k: dump(v) + "\n" for k, v in out.items()}


def dump(v):
    return scenefmt.layout(v, 0, 0)


def write(root, check):
    stale = []
    for rel, text in outputs().items():
        path = os.path.join(root, rel)
        if check:
            if not os.path.exists(path) or open(path, encoding="utf-8").read() != text:
                stale.append(rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(text)
    return stale


def table():
    rows = ["| Piece | Root object | Sheet | Sprite size | Flags (in the order they win: later ones over earlier) |", "|---|---|---|---|---|"]
    entries = [(f"Cast_{n}", n, sh, size, clips) for n, sh, size, clips, _ in CAST] + \
              [(file, root, sh, size, clips) for file, root, sh, size, clips, _ in CREATURES]
    for file, root, sh, size, clips in entries:
        flags = []
        for c in clips:
            fr = [k[1] for k in c["tracks"][0]["keys"]]
            span = f"{min(fr)}-{max(fr)}" if len(set(fr)) > 1 else f"{fr[0]}"
            flags.append(f'"{c["flag"]}"' + (" off" if c.get("when") is False else "") + f" {span}")
        rows.append(f"| `{file}` | `{root}` | `art/{sh}.png` | {size} | {'; '.join(flags)} |")
    return "\n".join(rows)


def boy_clips():
    """The boy's clips over art/boy/boy.svg: plain, cap and bag variants, run, act, hide, fall, death."""
    return [
        idle(),
        keys("gorro", [(0, 24), (3.2, 25), (3.35, 24)], 4),
        keys("bolso", [(0, 32), (3.2, 33), (3.35, 32)], 4),
        loop("walk", list(range(2, 8)), 0.5),
        loop("walkgorro", list(range(26, 32)), 0.5),
        loop("walkbolso", list(range(34, 40)), 0.5),
        loop("run", list(range(8, 14)), 0.36),
        hold("haciendo", [14, 16], 0.2),
        hold("null", [17], 0.1),
        # inside the locker he is out of sight; through a door he fades out and back in 1.3 s
        {"flag": "null", "when": False, "loop": True, "length": 1, "tracks": [{"target": None, "property": "opacity", "keys": [[0, 1]]}]},
        {"flag": "puerta", "length": 1.3, "tracks": [{"target": None, "property": "opacity", "keys": [[0, 1], [0.45, 0], [1.0, 0], [1.3, 1]]}]},
        {"flag": "null", "loop": True, "length": 1, "tracks": [{"target": None, "property": "opacity", "keys": [[0, 0]]}]},
        hold("caer", [18, 19], 0.25),
        hold("muerto", [20, 21, 22, 23], 0.15),
    ]


BOY_SPRITE = {"image": "art/boy/boy.png", "size": [1, 1.2], "order": 5}


PLACES = ["house_bedroom", "house_hallway", "house_kitchen", "house_living", "street", "school_outside", "school_corridor",
          "school_classroom", "school_bathroom", "park", "hospital", "basement", "tunnel", "arena", "space", "baseball",
          "drain", "pump_room", "lake", "drawings_hall", "vault", "house_bedroom_day", "house_kitchen_day",
          "house_kitchen_dawn", "park_day"]
LAYERS = [  # name, tiles, tile width in units, sprite order
    ("Far", 3, 20, -40),
    ("Mid", 2, 30, -30),
    ("Near", 2, 30, 20),
]


LIGHT_KINDS = {  # how each drawn light shines in the dark
    "lamp": {"radius": 2.2, "color": [1.0, 0.82, 0.55], "intensity": 1.2, "flicker": 0.05},
    "window": {"radius": 0.9, "color": [1.0, 0.8, 0.5], "intensity": 0.8},
    "moon": {"radius": 1.6, "color": [0.62, 0.7, 1.0], "intensity": 0.7},
    "fire": {"radius": 2.6, "color": [1.0, 0.45, 0.25], "intensity": 1.4, "flicker": 0.35},
    "flood": {"radius": 3.0, "color": [1.0, 0.9, 0.7], "intensity": 1.2},
    "sun": {"radius": 2.8, "color": [1.0, 0.95, 0.8]},  # at full strength, the default
    "dawn": {"color": [1.0, 0.86, 0.66], "intensity": 0.9},  # the default radius, 2
}
PARALLAX = {"Far": [0.3, 1], "Near": [1.3, 1]}


def place_name(place):
    return "Place_" + "".join(w.capitalize() for w in place.split("_"))


def place_piece(place):
    import places_list  # noqa: F401  (drawing the places records their lights)
    from places import LIGHTS, MID_W, H
    root = place_name(place)
    layers = []
    for layer, n, w, order in LAYERS:
        tiles = []
        for k in range(n):
            tile = {"name": f"T{k}", **at([round((k - (n - 1) / 2) * w, 3), 0]),
                    "components": [{"type": "Sprite", "fields": {"image": f"art/places/{place}_{layer.lower()}.png", "size": [w, 6],
                                                                 "order": order}}]}
            if layer == "Mid" and LIGHTS.get(place):
                tile["children"] = [{"name": f"Luz{i}", **at([round((x - MID_W / 2) / 80, 3), round((H / 2 - y) / 80, 3)]),
                                     "components": [{"type": "Light", "fields": dict(LIGHT_KINDS[kind])}]}
                                    for i, (x, y, kind) in enumerate(LIGHTS[place])]
            tiles.append(tile)
        obj = {"name": layer, "children": tiles}
        if layer in PARALLAX:
            obj["components"] = [{"type": "Parallax", "fields": {"factor": PARALLAX[layer]}}]
        layers.append(obj)
    return {
        "description": f"The place {place} in three depths (art/places/{place}_far, _mid, _near): "
                       f"include it with its position 1.5 units above the floor the boy walks on; it covers "
                       f"{LAYERS[1][1] * LAYERS[1][2]} units across, centred on that position. Far and Near are "
                       f"Parallax layers (0.3 and 1.3; override their origin with the camera's start); the lamps "
                       f"and windows the middle layer draws carry Lights, seen under a Darkness.",
        "objects": [{"name": root, "children": layers}],
    }
