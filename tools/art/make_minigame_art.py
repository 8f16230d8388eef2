#!/usr/bin/env python3
"""Writes the pictures of the memory eggs, the jigsaw and rock-paper-scissors as SVG sources.

Run by hand after changing a recipe; the written files under Assets/Art/ are what the build draws:
    python3 tools/art/make_minigame_art.py [ASSETS_ART_DIR]

The jigsaw pieces are cut from the whole pictures here, so a piece always matches its picture.
"""
import math
import os
import sys

INK = "#2b2340"
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "Assets", "Art")


def write(rel, w, h, body, extra=""):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}"{extra}>\n')
        f.write(body)
        f.write("\n</svg>\n")


def s(width=5):
    return f'stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


# ---------------------------------------------------------------- eggs
EGG_W, EGG_H = 160, 200
EGG_PATH = "M80,12 C128,12 150,96 150,128 C150,170 118,192 80,192 C42,192 10,170 10,128 C10,96 32,12 80,12 Z"
# The crack runs across the egg; the top half flies off along it.
CRACK = [(0, 96), (22, 84), (40, 104), (60, 82), (80, 104), (100, 82), (120, 104), (140, 84), (160, 96)]


def egg_half(top):
    pts = " ".join(f"L{x},{y}" for x, y in CRACK)
    if top:
        clip = f"M0,0 L160,0 L160,96 " + " ".join(f"L{x},{y}" for x, y in reversed(CRACK)) + " Z"
    else:
        clip = f"M0,200 L160,200 L160,96 " + " ".join(f"L{x},{y}" for x, y in reversed(CRACK)) + " Z"
    speckles = [(52, 50, 7), (96, 40, 5), (110, 66, 8), (40, 128, 8), (82, 140, 6), (120, 120, 9), (62, 170, 6),
                (104, 166, 7), (30, 96, 5), (70, 70, 5)]
    spk = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#5fb8a8"/>' for x, y, r in speckles)
    body = (f'<defs><clipPath id="c"><path d="{clip}"/></clipPath></defs>'
            f'<g clip-path="url(#c)"><path d="{EGG_PATH}" fill="#fff4dc"/>{spk}'
            f'<ellipse cx="58" cy="60" rx="16" ry="26" fill="#ffffff" opacity="0.8" transform="rotate(20 58 60)"/>'
            f'<path d="{EGG_PATH}" fill="none" {s(6)}/></g>'
            f'<path d="M{CRACK[0][0]},{CRACK[0][1]} {pts}" fill="none" {s(5)} clip-path="url(#e)"/>')
    body = f'<defs><clipPath id="e"><path d="{EGG_PATH}"/></clipPath></defs>' + body
    return body


# ---------------------------------------------------------------- dinosaurs
def eye(x, y, r=9):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" {s(3)}/>'
            f'<circle cx="{x + r * 0.25}" cy="{y + r * 0.1}" r="{r * 0.55}" fill="{INK}"/>'
            f'<circle cx="{x + r * 0.4}" cy="{y - r * 0.25}" r="{r * 0.2}" fill="#ffffff"/>')


def smile(x, y, w=16):
    return f'<path d="M{x - w / 2},{y} Q{x},{y + w * 0.6} {x + w / 2},{y}" fill="none" {s(3.5)}/>'


def dino(kind, col, dark, belly):
    """A friendly side-view dinosaur facing right on a 200 x 200 picture."""
    out = []
    fill = f'fill="{col}" {s(5)}'
    dfill = f'fill="{dark}" {s(4)}'
    if kind == "ptero":
        out.append(f'<path d="M100,110 L18,70 Q40,110 30,140 Q70,120 100,130 Z" {dfill}/>')
        out.append(f'<path d="M100,110 L182,70 Q160,110 170,140 Q130,120 100,130 Z" {dfill}/>')
        out.append(f'<ellipse cx="100" cy="120" rx="24" ry="34" {fill}/>')
        out.append(f'<path d="M92,70 L60,50 L96,60 Z" {fill}/>')
        out.append(f'<circle cx="104" cy="80" r="24" {fill}/>')
        out.append(f'<path d="M120,76 L170,88 L120,94 Z" fill="#ffd35a" {s(4)}/>')
        out.append(eye(108, 74))
        out.append(f'<path d="M90,150 L84,170 M110,150 L116,170" {s(6)}/>')
        return "".join(out)
    if kind == "plesio":
        out.append(f'<path d="M0,150 Q50,135 100,150 T200,150 L200,200 L0,200 Z" fill="#7fd3f7" {s(4)}/>')
        out.append(f'<path d="M40,148 Q30,132 12,128 Q36,126 60,140 Z" {fill}/>')
        out.append(f'<ellipse cx="90" cy="146" rx="56" ry="26" {fill}/>')
        out.append(f'<path d="M120,136 Q150,110 140,60 L158,56 Q172,118 140,150 Z" {fill}/>')
        out.append(f'<ellipse cx="158" cy="52" rx="26" ry="18" {fill}/>')
        out.append(eye(162, 46))
        out.append(smile(170, 60, 14))
        out.append(f'<path d="M0,162 Q50,150 100,162 T200,162 L200,200 L0,200 Z" fill="#4fb0e6" opacity="0.85"/>')
        return "".join(out)
    neck_top = (150, 80)
    head_c, head_r = (152, 72), 26
    if kind == "long":
        neck_top, head_c, head_r = (150, 36), (158, 34), 20
    # Tail, legs, body.
    if kind == "club":
        out.append(f'<path d="M60,120 Q30,120 18,104 L26,132 Q44,142 64,140 Z" {fill}/>')
        out.append(f'<circle cx="18" cy="108" r="14" {dfill}/>')
    else:
        out.append(f'<path d="M62,108 Q30,112 8,96 Q24,136 66,142 Z" {fill}/>')
    for lx in (70, 118):
        out.append(f'<rect x="{lx}" y="130" width="22" height="44" rx="10" {fill}/>')
        out.append(f'<path d="M{lx + 2},172 L{lx + 20},172" {s(4)}/>')
    if kind == "plates":
        for i, (px, py) in enumerate([(66, 90), (88, 76), (112, 74), (134, 84)]):
            out.append(f'<path d="M{px - 12},{py + 16} L{px},{py - 16} L{px + 12},{py + 16} Z" {dfill}/>')
    if kind == "sail":
        out.append(f'<path d="M60,104 Q70,40 96,34 Q122,40 136,100 Z" {dfill}/>')
        for x in (76, 96, 116):
            out.append(f'<path d="M{x},96 L{x},52" {s(3)}/>')
    if kind == "shell":
        out.append(f'<ellipse cx="100" cy="112" rx="60" ry="40" {fill}/>')
        out.append(f'<path d="M46,108 Q100,56 156,108" {dfill}/>')
        for x in (64, 84, 104, 124, 142):
            out.append(f'<path d="M{x - 7},{96 - (12 if 70 < x < 130 else 0)} L{x},{80 - (12 if 70 < x < 130 else 0)} '
                       f'L{x + 7},{96 - (12 if 70 < x < 130 else 0)} Z" fill="#fff1c4" {s(3)}/>')
    else:
        out.append(f'<ellipse cx="100" cy="116" rx="56" ry="36" {fill}/>')
    out.append(f'<ellipse cx="106" cy="130" rx="34" ry="16" fill="{belly}"/>')
    if kind == "spots":
        for x, y, r in [(80, 100, 8), (104, 92, 6), (124, 104, 7), (92, 118, 5)]:
            out.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{dark}"/>')
    if kind == "stripes":
        for x in (76, 96, 116):
            out.append(f'<path d="M{x},86 Q{x + 6},100 {x},112" fill="none" stroke="{dark}" stroke-width="7" '
                       f'stroke-linecap="round"/>')
    # Neck and head.
    out.append(f'<path d="M130,96 Q{neck_top[0] - 16},{neck_top[1] + 20} {neck_top[0] - 8},{neck_top[1]} '
               f'L{neck_top[0] + 12},{neck_top[1] + 4} Q{neck_top[0] + 6},{neck_top[1] + 40} 150,112 Z" {fill}/>')
    hx, hy = head_c
    if kind == "frill":
        out.append(f'<circle cx="{hx - 14}" cy="{hy - 4}" r="34" {dfill}/>')
    if kind == "crest":
        out.append(f'<path d="M{hx - 6},{hy - 18} Q{hx - 50},{hy - 50} {hx - 60},{hy - 30} Q{hx - 30},{hy - 24} {hx - 12},{hy - 6} Z" {dfill}/>')
    if kind == "dome":
        out.append(f'<path d="M{hx - 24},{hy - 6} Q{hx},{hy - 56} {hx + 24},{hy - 6} Z" {dfill}/>')
    if kind == "feather":
        for i in range(3):
            out.append(f'<path d="M{hx - 18 + i * 8},{hy - 18} L{hx - 26 + i * 10},{hy - 40} L{hx - 8 + i * 8},{hy - 20} Z" {dfill}/>')
    out.append(f'<ellipse cx="{hx}" cy="{hy}" rx="{head_r + 10}" ry="{head_r}" {fill}/>')
    if kind == "frill":
        out.append(f'<path d="M{hx + 18},{hy - 10} L{hx + 40},{hy - 34} L{hx + 26},{hy - 2} Z" fill="#fff1c4" {s(3)}/>')
        out.append(f'<path d="M{hx - 2},{hy - 18} L{hx + 8},{hy - 46} L{hx + 10},{hy - 18} Z" fill="#fff1c4" {s(3)}/>')
    if kind == "rex":
        out.append(f'<path d="M{hx + 10},{hy + 12} L{hx + 14},{hy + 20} L{hx + 18},{hy + 12} Z" fill="#ffffff" {s(2)}/>')
        out.append(f'<path d="M126,118 L140,126" {s(6)}/>')
    if kind == "horn":
        out.append(f'<path d="M{hx + 22},{hy - 8} L{hx + 30},{hy - 34} L{hx + 34},{hy - 4} Z" fill="#fff1c4" {s(3)}/>')
    out.append(eye(hx + 4, hy - 6, 9 if head_r > 22 else 7))
    out.append(smile(hx + 18, hy + 8, 14 if head_r > 22 else 10))
    out.append(f'<circle cx="{hx + 30}" cy="{hy - 2}" r="2.5" fill="{INK}"/>')
    return "".join(out)


DINOS = [
    ("rex", "#6fd35c", "#3f9a36", "#d9f5b5"),
    ("long", "#5ab0f0", "#2f78c0", "#cfe8ff"),
    ("frill", "#ff9c3d", "#d0661a", "#ffe0b8"),
    ("plates", "#a77bf0", "#6f48c0", "#e5d6ff"),
    ("ptero", "#ff6b6b", "#c23b4a", "#ffd6d6"),
    ("shell", "#e0b25a", "#9a6d2a", "#fff0c9"),
    ("crest", "#36c9b8", "#1d8a7e", "#c9f4ee"),
    ("sail", "#ff82c8", "#c94a94", "#ffe0f1"),
    ("dome", "#ffd93b", "#c99a12", "#fff6c4"),
    ("feather", "#b6e04a", "#76a020", "#ecf8c9"),
    ("plesio", "#3f6fe0", "#24429a", "#cdd9ff"),
    ("spots", "#f06a3a", "#a83c14", "#ffd8c4"),
    ("stripes", "#9a9ef0", "#5a5ec0", "#e2e3ff"),
]


def dino_svg(i):
    kind, col, dark, belly = DINOS[i]
    ground = '' if kind in ("plesio", "ptero") else f'<ellipse cx="100" cy="180" rx="80" ry="10" fill="{INK}" opacity="0.15"/>'
    return ground + dino(kind, col, dark, belly)


# ---------------------------------------------------------------- jigsaw pictures (588 x 588)
P = 588
CELL = 196
M = 30  # room for the knobs around a cell: a piece picture is 256 x 256


def sun(x, y, r):
    rays = "".join(
        f'<path d="M{x + math.cos(a) * (r + 8):.1f},{y + math.sin(a) * (r + 8):.1f} '
        f'L{x + math.cos(a) * (r + 30):.1f},{y + math.sin(a) * (r + 30):.1f}" stroke="#ffb300" stroke-width="10" '
        f'stroke-linecap="round"/>' for a in [k * math.pi / 4 for k in range(8)])
    return rays + f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffd93b" {s(6)}/>' + eye(x - 14, y - 6, 8) + eye(x + 14, y - 6, 8) + smile(x, y + 14, 22)


def cloud(x, y, k=1.0):
    return (f'<g transform="translate({x} {y}) scale({k})"><path d="M-60,20 Q-70,-10 -40,-14 Q-30,-44 0,-36 Q20,-56 44,-30 '
            f'Q74,-28 66,4 Q74,24 50,24 Z" fill="#ffffff" {s(5)}/></g>')


def truck_picture():
    o = [f'<rect width="{P}" height="{P}" fill="#8fd8ff"/>', sun(470, 110, 48), cloud(150, 110, 1.1), cloud(330, 70, 0.7),
         f'<path d="M0,360 Q150,300 300,350 T588,330 L588,588 L0,588 Z" fill="#7ed957" {s(6)}/>',
         f'<rect x="0" y="430" width="{P}" height="110" fill="#6b6b7a" {s(6)}/>',
         ''.join(f'<rect x="{x}" y="478" width="50" height="12" rx="6" fill="#ffffff"/>' for x in range(20, 588, 110)),
         # The truck: a big red dump truck.
         f'<path d="M110,300 L330,300 L350,410 L96,410 Z" fill="#ff4d4d" {s(7)}/>',
         f'<path d="M130,300 L190,250 L300,250 L330,300 Z" fill="#ffb03b" {s(7)}/>',
         f'<rect x="350" y="300" width="130" height="110" rx="22" fill="#3fa0ff" {s(7)}/>',
         f'<rect x="380" y="318" width="74" height="52" rx="10" fill="#d9f3ff" {s(5)}/>',
         eye(404, 340, 10), eye(432, 340, 10),
         f'<circle cx="470" cy="392" r="10" fill="#ffe15a" {s(4)}/>']
    for x in (170, 290, 420):
        o.append(f'<circle cx="{x}" cy="420" r="46" fill="{INK}"/><circle cx="{x}" cy="420" r="20" fill="#d0d0e0" {s(5)}/>')
    o.append(f'<path d="M40,250 L40,200 L70,200 L70,250" fill="none"/>')
    return "".join(o)


def animals_picture():
    o = [f'<rect width="{P}" height="{P}" fill="#bde9ff"/>', sun(90, 90, 40), cloud(430, 100, 1.0),
         f'<path d="M0,300 Q200,250 588,300 L588,588 L0,588 Z" fill="#8ee06a" {s(6)}/>',
         # Red barn.
         f'<path d="M360,300 L360,170 L440,110 L520,170 L520,300 Z" fill="#e8423f" {s(7)}/>',
         f'<rect x="410" y="220" width="60" height="80" fill="#ffffff" {s(5)}/>',
         f'<path d="M410,220 L470,300 M470,220 L410,300" {s(5)}/>',
         # Cow.
         f'<ellipse cx="170" cy="400" rx="110" ry="66" fill="#ffffff" {s(7)}/>',
         f'<path d="M110,370 Q130,340 160,372 Q140,400 110,370 Z" fill="{INK}"/>',
         f'<path d="M200,420 Q230,390 250,430 Q220,450 200,420 Z" fill="{INK}"/>']
    for x in (100, 140, 200, 240):
        o.append(f'<rect x="{x - 12}" y="440" width="24" height="60" rx="10" fill="#ffffff" {s(6)}/>')
    o += [f'<ellipse cx="290" cy="350" rx="50" ry="44" fill="#ffffff" {s(7)}/>',
          f'<ellipse cx="300" cy="378" rx="34" ry="20" fill="#ffb3c8" {s(5)}/>',
          f'<path d="M260,314 L246,290 M320,314 L336,290" {s(8)}/>', eye(276, 340, 10), eye(310, 340, 10),
          # Pig.
          f'<ellipse cx="450" cy="470" rx="80" ry="56" fill="#ffa6c0" {s(7)}/>',
          f'<circle cx="510" cy="440" r="44" fill="#ffa6c0" {s(7)}/>',
          f'<ellipse cx="538" cy="450" rx="20" ry="15" fill="#ff7fa3" {s(5)}/>', eye(506, 424, 9),
          f'<path d="M486,404 L478,380 L500,398 Z" fill="#ffa6c0" {s(5)}/>']
    for x in (410, 470):
        o.append(f'<rect x="{x - 11}" y="506" width="22" height="48" rx="9" fill="#ffa6c0" {s(6)}/>')
    # Chick.
    o += [f'<circle cx="60" cy="520" r="34" fill="#ffe14a" {s(6)}/>', eye(68, 510, 7),
          f'<path d="M92,514 L112,522 L92,530 Z" fill="#ff9f1c" {s(4)}/>']
    return "".join(o)


def sea_picture():
    o = [f'<rect width="{P}" height="200" fill="#ffe7a8"/>', sun(470, 90, 44), cloud(160, 80, 0.9),
         f'<rect y="200" width="{P}" height="{P - 200}" fill="#2f9be8"/>',
         f'<path d="M0,200 Q49,180 98,200 T196,200 T294,200 T392,200 T490,200 T588,200" fill="none" {s(6)}/>',
         # Sailing boat.
         f'<path d="M120,200 L300,200 L270,250 L150,250 Z" fill="#ff7a3d" {s(7)}/>',
         f'<path d="M210,196 L210,60" {s(7)}/>', f'<path d="M214,70 L290,180 L214,180 Z" fill="#ffffff" {s(6)}/>',
         f'<path d="M206,90 L150,180 L206,180 Z" fill="#ffd93b" {s(6)}/>',
         # Fish.
         f'<ellipse cx="150" cy="380" rx="70" ry="44" fill="#ffcf33" {s(7)}/>',
         f'<path d="M84,380 L40,340 L40,420 Z" fill="#ffcf33" {s(7)}/>', eye(180, 368, 11),
         f'<path d="M130,350 Q120,380 130,410 M110,356 Q100,380 110,404" fill="none" {s(5)}/>',
         f'<ellipse cx="420" cy="330" rx="56" ry="34" fill="#ff5ca8" {s(7)}/>',
         f'<path d="M470,330 L510,300 L510,360 Z" fill="#ff5ca8" {s(7)}/>', eye(392, 322, 9),
         # Octopus.
         f'<path d="M330,520 Q340,440 400,440 Q460,440 470,520" fill="#a36bf0" {s(7)}/>']
    for k in range(5):
        x = 340 + k * 30
        o.append(f'<path d="M{x},515 Q{x - 10},555 {x + 6},570" fill="none" stroke="#a36bf0" stroke-width="16" stroke-linecap="round"/>')
    o += [eye(382, 480, 10), eye(418, 480, 10), smile(400, 500, 20),
          f'<path d="M0,560 Q100,530 200,560 T400,560 T588,550 L588,588 L0,588 Z" fill="#ffe08a" {s(6)}/>',
          f'<path d="M60,470 Q50,430 70,400 M60,470 Q80,440 66,420" fill="none" stroke="#3fbf5f" stroke-width="12" stroke-linecap="round"/>']
    for x, y, r in [(260, 300, 10), (276, 270, 7), (500, 440, 9)]:
        o.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" opacity="0.7" {s(2)}/>')
    return "".join(o)


def house_picture():
    o = [f'<rect width="{P}" height="{P}" fill="#9fe0ff"/>']
    for k, c in enumerate(["#ff4d4d", "#ff9f1c", "#ffe14a", "#5fd35c", "#3fa0ff", "#a36bf0"]):
        r = 300 - k * 22
        o.append(f'<path d="M{294 - r},360 A{r},{r} 0 0 1 {294 + r},360" fill="none" stroke="{c}" stroke-width="22"/>')
    o += [cloud(80, 340, 1.0), cloud(510, 330, 1.0),
          f'<path d="M0,400 Q294,340 588,400 L588,588 L0,588 Z" fill="#7ed957" {s(6)}/>',
          # House.
          f'<rect x="190" y="300" width="210" height="170" fill="#ffe7b0" {s(7)}/>',
          f'<path d="M170,306 L295,200 L420,306 Z" fill="#e8423f" {s(7)}/>',
          f'<rect x="270" y="380" width="50" height="90" rx="8" fill="#a0622d" {s(6)}/>',
          f'<rect x="210" y="330" width="46" height="46" fill="#8fd8ff" {s(5)}/>',
          f'<rect x="336" y="330" width="46" height="46" fill="#8fd8ff" {s(5)}/>',
          # Tree and flowers.
          f'<rect x="470" y="400" width="30" height="90" fill="#a0622d" {s(6)}/>',
          f'<circle cx="485" cy="380" r="56" fill="#3fbf5f" {s(7)}/>']
    for x, c in [(60, "#ff5ca8"), (120, "#ffe14a"), (90, "#a36bf0"), (530, "#ff9f1c")]:
        y = 520
        o.append(f'<path d="M{x},{y} L{x},{y + 50}" stroke="#2f8f3f" stroke-width="8"/>')
        o.append(f'<circle cx="{x}" cy="{y}" r="20" fill="{c}" {s(5)}/><circle cx="{x}" cy="{y}" r="7" fill="#ffffff"/>')
    return "".join(o)


PICTURES = [truck_picture, animals_picture, sea_picture, house_picture]


def knob_sign(kind, a, b):
    # Each inner edge gets a knob on one side: a fixed pattern that looks mixed.
    return 1 if (a * 3 + b * 5 + (0 if kind == "h" else 1)) % 2 == 0 else -1


def piece_path(col, row):
    """The outline of piece (col, row) in the piece picture's own units (the cell sits M in)."""
    x0, y0, c = M, M, CELL
    half_neck, r = 18, 19.5

    def edge(p, q, sign):
        # From p to q (clockwise round the cell); sign 1 bulges out, -1 in, 0 straight.
        if sign == 0:
            return f" L{q[0]},{q[1]}"
        mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
        dx, dy = (q[0] - p[0]) / c, (q[1] - p[1]) / c
        a = (mx - dx * half_neck, my - dy * half_neck)
        b = (mx + dx * half_neck, my + dy * half_neck)
        sweep = 0 if sign > 0 else 1
        return f" L{a[0]:.1f},{a[1]:.1f} A{r},{r} 0 1 {sweep} {b[0]:.1f},{b[1]:.1f} L{q[0]},{q[1]}"

    tl, tr, br, bl = (x0, y0), (x0 + c, y0), (x0 + c, y0 + c), (x0, y0 + c)
    top = 0 if row == 0 else -knob_sign("v", col, row - 1)
    bottom = 0 if row == 2 else knob_sign("v", col, row)
    left = 0 if col == 0 else -knob_sign("h", col - 1, row)
    right = 0 if col == 2 else knob_sign("h", col, row)
    d = f"M{tl[0]},{tl[1]}" + edge(tl, tr, top) + edge(tr, br, right) + edge(br, bl, bottom) + edge(bl, tl, left) + " Z"
    return d


def piece_svg(picture, col, row):
    d = piece_path(col, row)
    dx, dy = M - col * CELL, M - row * CELL
    return (f'<defs><clipPath id="p"><path d="{d}"/></clipPath></defs>'
            f'<g clip-path="url(#p)"><g transform="translate({dx} {dy})">{picture}</g></g>'
            f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')


# ---------------------------------------------------------------- hands (facing right, 300 x 240)
def hand(gesture, sleeve, cuff):
    skin = "#ffc99a"
    o = [f'<rect x="4" y="70" width="80" height="100" rx="20" fill="{sleeve}" {s(6)}/>',
         f'<rect x="70" y="62" width="26" height="116" rx="12" fill="{cuff}" {s(6)}/>',
         f'<rect x="92" y="66" width="120" height="108" rx="44" fill="{skin}" {s(6)}/>']
    if gesture == 0:  # rock: curled fingers
        for k in range(4):
            y = 70 + k * 26
            o.append(f'<rect x="170" y="{y}" width="64" height="30" rx="15" fill="{skin}" {s(5)}/>')
        o.append(f'<path d="M120,70 Q170,50 190,78 Q160,90 128,92 Z" fill="{skin}" {s(5)}/>')
    elif gesture == 1:  # paper: flat fingers
        for k in range(4):
            y = 72 + k * 26
            o.append(f'<rect x="180" y="{y}" width="{110 - abs(k - 1.5) * 14:.0f}" height="26" rx="13" fill="{skin}" {s(5)}/>')
        o.append(f'<path d="M130,70 Q170,20 210,18 Q222,28 208,40 Q180,52 160,82 Z" fill="{skin}" {s(5)}/>')
    else:  # scissors: two fingers in a V
        o.append(f'<rect x="170" y="112" width="60" height="30" rx="15" fill="{skin}" {s(5)}/>')
        o.append(f'<rect x="170" y="138" width="56" height="30" rx="15" fill="{skin}" {s(5)}/>')
        o.append(f'<rect x="180" y="48" width="112" height="28" rx="14" fill="{skin}" {s(5)} transform="rotate(-16 180 62)"/>')
        o.append(f'<rect x="180" y="82" width="112" height="28" rx="14" fill="{skin}" {s(5)} transform="rotate(8 180 96)"/>')
        o.append(f'<path d="M120,70 Q160,60 176,80 Q150,92 128,92 Z" fill="{skin}" {s(5)}/>')
    return "".join(o)


# ---------------------------------------------------------------- screens
def backdrop_eggs():
    o = ['<rect width="1920" height="1080" fill="#aee6ff"/>',
         f'<path d="M1180,700 L1420,300 L1500,300 L1760,700 Z" fill="#b07a52" {s(8)}/>',
         f'<path d="M1420,300 Q1460,330 1500,300 L1480,250 Q1460,270 1440,250 Z" fill="#ff7a3d" {s(6)}/>',
         cloud(1460, 200, 1.2), cloud(300, 160, 1.6), cloud(800, 110, 1.1),
         f'<path d="M0,720 Q480,600 960,700 T1920,680 L1920,1080 L0,1080 Z" fill="#8ee06a" {s(8)}/>',
         f'<path d="M0,860 Q600,800 1100,880 T1920,850 L1920,1080 L0,1080 Z" fill="#74cc52"/>']
    for x, h in [(140, 380), (1800, 420)]:
        o.append(f'<path d="M{x},900 Q{x + 20},{900 - h / 2} {x - 10},{900 - h}" fill="none" stroke="#a0622d" stroke-width="34" stroke-linecap="round"/>')
        for a in (-60, -20, 20, 60, 100):
            o.append(f'<ellipse cx="{x - 10}" cy="{900 - h}" rx="120" ry="30" fill="#3fbf5f" {s(6)} transform="rotate({a} {x - 10} {900 - h}) translate(90 0)"/>')
    return "".join(o)


def backdrop_jigsaw():
    o = ['<rect width="1920" height="1080" fill="#ffe3b8"/>']
    for y in range(60, 900, 140):
        for x in range((y // 140 % 2) * 70 + 40, 1920, 140):
            o.append(f'<circle cx="{x}" cy="{y}" r="16" fill="#ffcf8f"/>')
    o.append(f'<rect y="900" width="1920" height="180" fill="#c98b55" {s(8)}/>')
    for x in range(0, 1920, 240):
        o.append(f'<path d="M{x},900 L{x},1080" stroke="#a86f3f" stroke-width="6"/>')
    return "".join(o)


def backdrop_rps():
    o = ['<rect width="1920" height="1080" fill="#6c4fd8"/>',
         '<circle cx="960" cy="520" r="520" fill="#7f66e6"/>', '<circle cx="960" cy="520" r="330" fill="#937cf0"/>']
    for k in range(14):
        x = 60 + k * 140
        o.append(f'<path d="M{x},0 L{x + 60},0 L{x + 30},60 Z" fill="#ffd93b" {s(4)}/>')
    o.append(f'<path d="M0,0 L300,0 Q220,500 300,1080 L0,1080 Z" fill="#e8423f" {s(8)}/>')
    o.append(f'<path d="M1920,0 L1620,0 Q1700,500 1620,1080 L1920,1080 Z" fill="#e8423f" {s(8)}/>')
    o.append(f'<rect y="900" width="1920" height="180" fill="#4a3699" {s(8)}/>')
    return "".join(o)


def nest(eggs):
    o = []
    w = 300
    spacing = 60
    start = w / 2 - spacing * (eggs - 1) / 2
    for k in range(eggs):
        x = start + k * spacing
        o.append(f'<g transform="translate({x - 40} 14) scale(0.5)"><path d="{EGG_PATH}" fill="#fff4dc" {s(8)}/>'
                 f'<circle cx="60" cy="80" r="10" fill="#5fb8a8"/><circle cx="100" cy="130" r="12" fill="#5fb8a8"/></g>')
    # A round bowl of twigs in front of the eggs' lower halves.
    o.append(f'<path d="M14,104 Q150,92 286,104 Q282,190 150,194 Q18,190 14,104 Z" fill="#c98b55" {s(6)}/>')
    o.append(f'<ellipse cx="150" cy="104" rx="136" ry="16" fill="#e0a86e" {s(5)}/>')
    for k in range(7):
        x = 40 + k * 36
        o.append(f'<path d="M{x - 14},{132 + (k % 2) * 18} q14,14 30,2" fill="none" stroke="#8a5a30" '
                 f'stroke-width="6" stroke-linecap="round"/>')
    return "".join(o)


def timer_frame():
    return f'<rect x="4" y="4" width="592" height="72" rx="36" fill="#ffffff" {s(6)}/>'


def timer_fill():
    return ('<rect x="10" y="10" width="580" height="60" rx="30" fill="#5fd35c"/>'
            '<rect x="30" y="16" width="540" height="16" rx="8" fill="#ffffff" opacity="0.45"/>')


def trophy():
    return (f'<path d="M40,30 L120,30 Q120,110 80,120 Q40,110 40,30 Z" fill="#ffd93b" {s(6)}/>'
            f'<path d="M40,44 Q10,44 16,70 Q22,92 50,92 M120,44 Q150,44 144,70 Q138,92 110,92" fill="none" {s(6)}/>'
            f'<rect x="70" y="118" width="20" height="22" fill="#ffb300" {s(5)}/>'
            f'<rect x="46" y="136" width="68" height="18" rx="6" fill="#ff9f1c" {s(5)}/>'
            '<path d="M60,46 Q62,80 76,96" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.7"/>')


def board_frame():
    return (f'<rect x="6" y="6" width="628" height="628" rx="28" fill="#ffffff" {s(8)}/>'
            f'<rect x="26" y="26" width="588" height="588" fill="#f1e6d4"/>')


def screens():
    write("eggs/bg_eggs.svg", 1920, 1080, backdrop_eggs(), ' data-scale="1"')
    write("jigsaw/bg_jigsaw.svg", 1920, 1080, backdrop_jigsaw(), ' data-scale="1"')
    write("rps/bg_rps.svg", 1920, 1080, backdrop_rps(), ' data-scale="1"')
    for n, eggs in ((6, 2), (12, 3), (24, 4)):
        write(f"eggs/nest_{n}.svg", 300, 200, nest(eggs))
    write("timer/bar_frame.svg", 600, 80, timer_frame())
    write("timer/bar_fill.svg", 600, 80, timer_fill())
    write("timer/trophy.svg", 160, 160, trophy())
    write("jigsaw/board.svg", 640, 640, board_frame())


def main():
    screens()
    write("eggs/egg_top.svg", EGG_W, EGG_H, egg_half(True))
    write("eggs/egg_bottom.svg", EGG_W, EGG_H, egg_half(False))
    for i in range(len(DINOS)):
        write(f"eggs/dino_{i:02d}.svg", 200, 200, dino_svg(i))
    for n, pic in enumerate(PICTURES):
        body = pic()
        write(f"jigsaw/picture_{n}.svg", P, P, body + f'<rect x="3" y="3" width="{P - 6}" height="{P - 6}" fill="none" {s(6)}/>')
        for row in range(3):
            for col in range(3):
                write(f"jigsaw/piece_{n}_{row * 3 + col}.svg", CELL + 2 * M, CELL + 2 * M, piece_svg(body, col, row))
    for side, (sleeve, cuff) in {"child": ("#ff8a3d", "#ffffff"), "game": ("#8a5cf0", "#ffe14a")}.items():
        for g, name in enumerate(["rock", "paper", "scissors"]):
            # The game's hand comes from the right: the same hand, mirrored.
            body = hand(g, sleeve, cuff)
            if side == "game":
                body = f'<g transform="translate(300 0) scale(-1 1)">{body}</g>'
            write(f"rps/{side}_{name}.svg", 300, 240, body)


if __name__ == "__main__":
    main()
