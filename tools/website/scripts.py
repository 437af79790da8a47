"""Joins the page's modules and the program's glue into one small script.

One request instead of twenty matters on a phone: a browser opens few connections to a host, and
each waits a round trip.
"""

import subprocess
from pathlib import Path

ESBUILD = Path(__file__).resolve().parents[2] / "node_modules/.bin/esbuild"


def bundle(folder, entry="main.js"):
    joined = folder / "page.bundle"
    command = [ESBUILD, folder / entry, "--bundle", "--format=esm", "--minify", "--target=es2022",
               "--log-level=warning", f"--outfile={joined}"]
    subprocess.run(command, check=True)
    for module in folder.glob("*.js"):
        module.unlink()
    joined.rename(folder / entry)
