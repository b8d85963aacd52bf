"""Sheets: strips of frames side by side, and the catalogue entry that describes each one."""

from svg import document, group, f

SHEETS = []  # every sheet the generator writes, in catalogue order


class Sheet:
    def __init__(self, group_, name, frame, frames, flags="", serves="", note="", defs=""):
        self.group = group_
        self.name = name
        self.fw, self.fh = frame
        self.frames = frames          # list of (label, svg body drawn in a frame-sized box)
        self.flags = flags            # which flag plays which frames
        self.serves = serves
        self.note = note
        self.defs = defs

    @property
    def path(self):
        return f"art/{self.group}/{self.name}.svg"

    @property
    def size(self):
        return self.fw * len(self.frames), self.fh

    def svg(self):
        body = []
        for k, (_, content) in enumerate(self.frames):
            body.append(group([content], transform=f"translate({f(k * self.fw)},0)"))
        w, h = self.size
        return document(w, h, "\n".join(body), self.defs)


def add(sheet):
    SHEETS.append(sheet)
    return sheet


def strip(group_, name, frame, frames, **kw):
    return add(Sheet(group_, name, frame, frames, **kw))


def single(group_, name, size, body, **kw):
    return add(Sheet(group_, name, size, [("picture", body)], **kw))


def frame_order(sheet):
    """Frames written as ranges of one label: "0 idle, 1 blink, 2-7 walk"."""
    out, start = [], 0
    labels = [lab for lab, _ in sheet.frames]
    for i in range(1, len(labels) + 1):
        if i == len(labels) or labels[i] != labels[start]:
            out.append(f"{start}" + (f"-{i - 1}" if i - 1 > start else "") + f" {labels[start]}")
            start = i
    return ", ".join(out)
