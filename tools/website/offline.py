"""What lets a phone install the site and play it offline: icons and manifests in the game's
folder, and a service worker at the root that keeps the folder's files."""

import hashlib
import json
import re
import subprocess
from pathlib import Path

WORKER = Path(__file__).resolve().parents[2] / "src/platform/web/service-worker.js"
PAPER = "#fffaf0"
NAMES = {"en": "Think Sideways", "zh": "歪点子"}


def render(svg, size, out):
    command = ["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(out)]
    subprocess.run(command, input=svg, check=True)


def icon(name, size, **purpose):
    return {"src": name, "sizes": f"{size}x{size}", "type": "image/png", **purpose}


def on_paper(svg, share):
    """The picture at `share` of its width, centred on a square of paper."""
    inner = re.sub(r"<\?xml[^>]*\?>", "", svg.decode("utf-8"))
    margin, size = 48 * (1 - share), 96 * share
    inner = inner.replace("<svg", f'<svg x="{margin}" y="{margin}" width="{size}" height="{size}"', 1)
    paper = f'<rect width="96" height="96" fill="{PAPER}"/>'
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 96">{paper}{inner}</svg>'.encode("utf-8")


def write_app(folder):
    """Writes the icons and a manifest for each language; call it before the folder is named."""
    svg = (folder / "icon.svg").read_bytes()
    for size in (192, 512):
        render(svg, size, folder / f"icon-{size}.png")
    # For the browser's tab, which it fetches while the game is still on its way.
    render(svg, 64, folder / "icon-64.png")
    # A mask may leave only the middle circle, four fifths across, where the bulb fits whole.
    render(on_paper(svg, 0.8), 512, folder / "icon-maskable-512.png")
    # For home screens that take no manifest, and round the corners of an opaque square.
    render(on_paper(svg, 0.9), 180, folder / "icon-180.png")

    icons = [icon(f"icon-{size}.png", size) for size in (192, 512)]
    icons.append(icon("icon-maskable-512.png", 512, purpose="maskable"))
    for language, name in NAMES.items():
        manifest = {
            "id": "./",
            "name": name,
            "short_name": name,
            "lang": language,
            "start_url": "../",
            "scope": "../",
            "display": "standalone",
            "orientation": "portrait",
            "theme_color": PAPER,
            "background_color": PAPER,
            "categories": ["games"],
            "icons": icons,
        }
        text = json.dumps(manifest, ensure_ascii=False, indent=1)
        (folder / f"app.{language}.webmanifest").write_text(text, "utf-8")


def write_worker(site, folder):
    """Writes sw.js, which knows every file of the named folder; call it once the site is complete."""
    files = sorted(path.relative_to(folder).as_posix() for path in folder.rglob("*") if path.is_file())
    # The page is not in the folder, so it goes into the version too: a new page is a new version.
    page = hashlib.sha256((site / "index.html").read_bytes()).hexdigest()[:6]
    settings = {"version": f"{folder.name}-{page}", "folder": folder.name, "files": files}
    script = f"const SITE = {json.dumps(settings, separators=(',', ':'))};\n\n{WORKER.read_text('utf-8')}"
    (site / "sw.js").write_text(script, "utf-8")
