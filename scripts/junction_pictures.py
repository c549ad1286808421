#!/usr/bin/env python3
"""Draws the editor's junction pictures (one per coupling) and path pictures (80 x 80 PNG
line drawings seen from above) and its five coupling pictures (40 x 40) into
data/Images/Junctions. Run it again after
changing a drawing; the PNGs are shipped."""
import os
import struct
import sys
import zlib

SIZE = 80
WHITE, WALL, FLANK, ARROW = (255, 255, 255), (90, 90, 90), (176, 120, 64), (200, 30, 30)
# A decoupled element; the editor's coupling legend shows the same two colours.
DECOUPLED, ELASTIC = (0, 140, 210), (250, 210, 40)


class Picture:
    def __init__(self, size=SIZE):
        self.size = size
        self.px = [[WHITE] * size for _ in range(size)]

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(self.size, y1)):
            for x in range(max(0, x0), min(self.size, x1)):
                self.px[y][x] = colour

    def line(self, x0, y0, x1, y1, colour, width=2):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = x0 + (x1 - x0) * i // steps
            y = y0 + (y1 - y0) * i // steps
            self.rect(x - width // 2, y - width // 2, x - width // 2 + width, y - width // 2 + width, colour)

    def transposed(self):
        p = Picture(self.size)
        p.px = [[self.px[x][y] for x in range(self.size)] for y in range(self.size)]
        return p

    def png(self):
        raw = b"".join(b"\0" + bytes(c for rgb in row for c in rgb) for row in self.px)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.size, self.size, 8, 2, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def junction(kind, pair, code=0):
    """Rooms side by side: the separating wall runs up the middle, the flank across.
    Flanks 1/4 stand below the rooms, flanks 2/3 above them. The coupling code colours a
    decoupled element as the coupling pictures do: 1 the separating element, 2 the flank
    in room 1 (left), 3 the flank in room 2 (right), 4 both flank parts; 0 is rigid."""
    flank_y = 56 if pair == "14" else 16
    room_side = -1 if pair == "14" else 1  # direction from the flank into the rooms
    t = 8
    # Each pixel's element: S separating, L and R the flank in room 1 and 2, C their joint.
    role = [[None] * SIZE for _ in range(SIZE)]

    def mark(x0, y0, x1, y1, r):
        for y in range(max(0, y0), min(SIZE, y1)):
            for x in range(max(0, x0), min(SIZE, x1)):
                role[y][x] = r

    if kind in "TX":
        mark(0, flank_y, 36, flank_y + t, "L")
        mark(44, flank_y, SIZE, flank_y + t, "R")
        mark(36, flank_y, 44, flank_y + t, "C")
        if kind == "X":
            mark(36, 0, 44, flank_y, "S")
            mark(36, flank_y + t, 44, SIZE, "S")
        elif room_side < 0:
            mark(36, 0, 44, flank_y, "S")
        else:
            mark(36, flank_y + t, 44, SIZE, "S")
    else:
        # Offset: the flank of room 2 (right) stands further out (q) or further in (p).
        shift = 12 if kind == "q" else -12
        shift *= -room_side
        mark(0, flank_y, 40, flank_y + t, "L")
        mark(40, flank_y + shift, SIZE, flank_y + shift + t, "R")
        if room_side < 0:
            mark(36, 0, 44, max(flank_y, flank_y + shift) + t, "S")
        else:
            mark(36, min(flank_y, flank_y + shift), 44, SIZE, "S")
    free = {"S": code == 1, "L": code in (2, 4), "R": code in (3, 4), "C": False}
    # The joint goes with the flank under a T, with the wall where the wall runs through;
    # a decoupled flank leaves it to the wall, a decoupled wall to the flank.
    joint = FLANK if kind == "T" else WALL
    if free["L"] or free["R"]:
        joint = WALL
    elif free["S"]:
        joint = FLANK
    rigid = {"S": WALL, "L": FLANK, "R": FLANK, "C": joint}
    p = Picture()
    for y in range(SIZE):
        for x in range(SIZE):
            r = role[y][x]
            if r is None:
                continue
            p.px[y][x] = DECOUPLED if free[r] else rigid[r]
            # A decoupled element stands on an elastic strip where it meets another one.
            if free[r] and any(
                role[yy][xx] not in (None, r)
                for yy in range(max(0, y - 3), min(SIZE, y + 4))
                for xx in range(max(0, x - 3), min(SIZE, x + 4))
            ):
                p.px[y][x] = ELASTIC
    return p


def path(variant):
    """The three paths Ff, Fd, Df between the rooms over one flank; variants 1 and 2 for
    the two offsets (the flank of room 2 further in or further out)."""
    p = Picture()
    shift = {0: 0, 1: -10, 2: 10}[variant]
    p.rect(36, 0, 44, 60, WALL)
    p.rect(4, 56, 40, 64, FLANK)
    p.rect(40, 56 + shift, 76, 64 + shift, FLANK)
    p.line(16, 60, 64, 60 + shift, ARROW)          # Ff along the flank
    p.line(16, 58, 40, 30, ARROW)                   # Fd flank to wall
    p.line(40, 30, 64, 56 + shift, ARROW)           # Df wall to flank
    return p


def coupling(code):
    """The T junction of a flank (across the bottom, room 1 left, room 2 right) with the
    separating element (upright in the middle). A decoupled element is drawn in the legend's
    colour and stands on an elastic strip: code 1 the separating element, 2 the flank in
    room 1, 3 the flank in room 2, 4 both flank parts; code 0 is rigid."""
    p = Picture(40)
    top, bottom, left, right = 24, 32, 17, 23
    se_free, room1_free, room2_free = code == 1, code in (2, 4), code in (3, 4)
    p.rect(left, 2, right, top, DECOUPLED if se_free else WALL)
    p.rect(2, top, 38, bottom, FLANK)
    if se_free:
        p.rect(left - 1, top - 3, right + 1, top, ELASTIC)
    if room1_free:
        p.rect(2, top, left - 3, bottom, DECOUPLED)
        p.rect(left - 3, top, left, bottom, ELASTIC)
    if room2_free:
        p.rect(right + 3, top, 38, bottom, DECOUPLED)
        p.rect(right, top, right + 3, bottom, ELASTIC)
    if room1_free or room2_free:
        p.rect(left, top, right, bottom, WALL)  # the junction stays with the separating element
    return p


OUTSIDE = (214, 232, 248)


def facade(situation):
    """External wall and one flank seen from above, outside at the top: 0 the flank
    meets the running wall, 1 the flank's outer part lies in the facade, 2 the flank
    passes through the wall to the outside, 3 the wall ends at the running flank (its
    values are typed)."""
    p = Picture()
    p.rect(0, 0, SIZE, 20, OUTSIDE)
    if situation == 0:
        p.rect(0, 20, SIZE, 30, WALL)
        p.rect(36, 30, 44, SIZE, FLANK)
    elif situation == 1:
        p.rect(44, 20, SIZE, 30, WALL)
        p.rect(0, 20, 44, 30, FLANK)
        p.rect(36, 30, 44, SIZE, FLANK)
    elif situation == 2:
        p.rect(0, 20, SIZE, 30, WALL)
        p.rect(36, 4, 44, 20, FLANK)
        p.rect(36, 30, 44, SIZE, FLANK)
    else:
        p.rect(36, 4, 44, SIZE, FLANK)
        p.rect(0, 20, 36, 30, WALL)
        p.rect(44, 20, SIZE, 30, WALL)
        p.line(56, 50, 70, 64, ARROW)
        p.line(56, 64, 70, 50, ARROW)
    return p


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Images", "Junctions")
    if len(sys.argv) > 1:
        out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for kind in "TXqp":
        for pair in ("14", "23"):
            for code in range(5):
                hor = junction(kind, pair, code)
                # The rigid junction carries the plain name, a decoupled one its code.
                suffix = f"_c{code}" if code else ""
                # Rooms above each other: the same drawing with the floor lying across.
                for name, pic in ((f"{kind}{pair}_hor", hor), (f"{kind}{pair}_vert", hor.transposed())):
                    with open(os.path.join(out, name + suffix + ".png"), "wb") as f:
                        f.write(pic.png())
    for v in range(3):
        with open(os.path.join(out, f"Path_hor{v}.png"), "wb") as f:
            f.write(path(v).png())
    for code in range(5):
        with open(os.path.join(out, f"Coupling{code + 1}.png"), "wb") as f:
            f.write(coupling(code).png())
    for situation in range(4):
        with open(os.path.join(out, f"AW_Sit{situation}.png"), "wb") as f:
            f.write(facade(situation).png())


if __name__ == "__main__":
    main()
