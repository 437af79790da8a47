"""Expands a transition's steps into tracks (one property, one stretch of time) and cues."""

from .source import PackageError, check_keys, choose, inside

PROPERTIES = ("x", "y", "width", "height", "scaleX", "scaleY", "rotation", "alpha", "dx", "dy", "zoom")
EASES = ("linear", "in", "out", "inOut", "backIn", "backOut", "bounce", "elastic")
LOOK_KEYS = ("text", "color", "picture", "fill")
CUE_KEYS = ("visible", "page", "play", "stop")
STEP_KEYS = {"on", "at", "for", "stagger", "ease", "ready", "do", "to", "scale", "label",
             *PROPERTIES, *LOOK_KEYS, *CUE_KEYS}


def expand(name, value, item, expander):
    if isinstance(value, list):
        value = {"steps": value}
    check_keys(value, ("steps", "auto", "repeat"))
    timeline = Timeline(item, expander)
    for index, step in enumerate(value.get("steps", [])):
        with inside(index):
            timeline.add(step)
    if value.get("repeat") and timeline.duration == 0:
        raise PackageError("it repeats, but takes no time")
    return {
        "name": name,
        "duration": timeline.duration,
        **{key: True for key in ("auto", "repeat") if value.get(key)},
        "tracks": sorted(timeline.tracks, key=lambda track: track["at"]),
        "cues": sorted(timeline.cues, key=lambda cue: cue["at"]),
    }


def check_cues(transition, item):
    """Whether the transitions and controllers that the cues name exist."""
    for cue in transition["cues"]:
        target = item.node.find(cue["on"]).item if cue["on"] else item
        for key in ("play", "stop"):
            if key in cue:
                choose(cue[key], target.transitions if target else {}, "transition")
        if not cue["on"] and cue.get("play") == transition["name"]:
            raise PackageError("it plays itself; let it repeat instead")
        for controller in cue.get("page", {}):
            choose(controller, target.controllers if target else {}, "controller")


def animated_values(step):
    values = {key: step[key] for key in PROPERTIES if key in step}
    if "to" in step:
        points = step["to"]
        values["x"], values["y"] = map(list, zip(*points)) if isinstance(points[0], list) else points
    if "scale" in step:
        values["scaleX"] = values["scaleY"] = step["scale"]
    return values


def share_of_parent(keyframe):
    """A keyframe such as "100%" is that share of the parent's width or height; 0 is 0 either way."""
    if keyframe is None or keyframe == 0:
        return keyframe
    if not (isinstance(keyframe, str) and keyframe.endswith("%")):
        raise PackageError("keyframes given as shares of the parent must all be shares, such as \"100%\"")
    try:
        return float(keyframe[:-1]) / 100
    except ValueError:
        raise PackageError(f'"{keyframe}" is not a share such as "100%"') from None


class Timeline:
    def __init__(self, item, expander):
        self.item = item
        self.expander = expander
        self.tracks = []
        self.cues = []
        self.duration = 0

    def add(self, step, outer=None, origin=0):
        """`outer` is the step whose motion this step belongs to, and `origin` is when that starts."""
        if isinstance(step, str):
            step = {"do": step}
        check_keys(step, STEP_KEYS)
        step = {**(outer or {}), **step}
        targets = step.get("on", "")
        for index, target in enumerate(targets if isinstance(targets, list) else [targets]):
            start = round(origin + step.get("at", 0) + index * step.get("stagger", 0), 4)
            self._add_for(self._path(target), start, step)

    def _path(self, target):
        if target.startswith("@"):
            by_preset = {child.preset: name for name, child in self.item.children.items()}
            return choose(target[1:], by_preset, "child made from the preset")
        if target:
            self.item.node.find(target)
        return target

    def _add_for(self, target, start, step):
        self.duration = max(self.duration, round(start + step.get("for", 0), 4))
        for name, value in animated_values(step).items():
            self._add_tracks({"on": target, "property": name}, start, value, step)

        cue = {key: step[key] for key in CUE_KEYS if key in step}
        cue.update(self.expander.look({key: step[key] for key in LOOK_KEYS if key in step}))
        if cue:
            self.cues.append({"on": target, "at": start, **cue})
        if "label" in step:
            self.cues.append({"on": "", "at": start, "label": str(step["label"])})

        if "do" in step:
            for part in choose(step["do"], self.expander.theme.motions, "motion"):
                self.add(part, {"on": target, "ready": step.get("ready", False)}, start)

    def _add_tracks(self, subject, start, value, step):
        keyframes = value if isinstance(value, list) else [None, value]
        if len(keyframes) < 2:
            raise PackageError("a list of keyframes needs at least two")
        if any(isinstance(keyframe, str) for keyframe in keyframes):
            keyframes = [share_of_parent(keyframe) for keyframe in keyframes]
            subject = {**subject, "ofParent": True}
        ease = choose(step.get("ease", "inOut" if len(keyframes) > 2 else "out"), EASES, "ease")
        if step.get("ready") and start > 0 and keyframes[0] is not None:
            self.tracks.append({**subject, "at": 0, "for": 0, "to": keyframes[0], "ease": ease})

        length = step.get("for", 0) / (len(keyframes) - 1)
        for index, (first, last) in enumerate(zip(keyframes, keyframes[1:])):
            track = {**subject, "at": round(start + index * length, 6), "for": round(length, 6),
                     "to": last + 0, "ease": ease}
            self.tracks.append(track if first is None else {**track, "from": first + 0})
