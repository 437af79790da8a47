"""Runs the real program in a real window under Xvfb, with real mouse and key events."""

import json
import os
import queue
import random
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from pathlib import Path

PROGRAM = Path(sys.argv.pop(1))
KILLS = int(os.environ.get("KILLS", 10))
START_BUTTON = (360, 860)
FIRST_CELL = (110, 330)


class WindowTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1600x900x24"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        cls.addClassCleanup(server.communicate)
        cls.addClassCleanup(server.terminate)
        cls.environment = {**os.environ, "DISPLAY": f":{server.stdout.readline().strip()}"}

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.save_folder = self.folder

    def command(self, *options):
        return [PROGRAM, "--language", "en", "--save-dir", self.save_folder, "--log-frames", *options]

    def launch(self, *options):
        game = subprocess.Popen(self.command(*options), env=self.environment, text=True,
                                stdout=subprocess.PIPE)
        self.lines = lines = queue.Queue()
        self.log = log = []

        def forward():
            with game.stdout:
                for line in game.stdout:
                    log.append(line.rstrip("\n"))
                    lines.put(line)

        threading.Thread(target=forward, daemon=True).start()
        self.addCleanup(game.wait)
        self.addCleanup(game.kill)
        self.await_line("host: request_android_loadAD")
        self.window = self.xdotool("search", "--name", "Think Sideways").split()[0]
        self.scale = int(self.xdotool("getwindowgeometry", self.window).split("x")[-1]) / 1280
        self.await_stillness()

    def xdotool(self, *arguments):
        return subprocess.check_output(["xdotool", *map(str, arguments)], env=self.environment, text=True)

    def await_line(self, text):
        while text not in self.lines.get(timeout=30):
            pass

    def await_stillness(self):
        for _ in range(2000):
            try:
                self.lines.get(timeout=1)
            except queue.Empty:
                return
        self.fail("the screen never stops drawing")

    def point_at(self, x, y):
        self.xdotool("mousemove", "--window", self.window, round(x * self.scale), round(y * self.scale))

    def click(self, x, y):
        self.point_at(x, y)
        self.xdotool("click", 1)

    def drag(self, start, end):
        self.point_at(*start)
        self.xdotool("mousedown", 1)
        self.point_at(*end)
        self.xdotool("mouseup", 1)

    def open_first_cell(self, level):
        self.click(*START_BUTTON)
        self.await_stillness()
        self.click(*FIRST_CELL)
        self.await_line(f"level started {level}")
        self.await_stillness()

    def assets_that_start_with(self, level):
        assets = self.folder / "assets"
        shutil.copytree(PROGRAM.parent / "assets", assets)
        table = assets / "tables/LevelIndexProperty.json"
        rows = json.loads(table.read_text())
        rows[0]["levelname"], rows[level - 1]["levelname"] = level, 1
        table.write_text(json.dumps(rows))
        return assets

    def saved_levels(self):
        return json.loads(json.loads((self.folder / "save.json").read_text())["LevelStatePrefs"])

    def test_the_mouse_wins_a_level_and_the_win_is_saved(self):
        self.launch()
        self.open_first_cell(1)
        self.drag((250, 950), (250, 700))
        self.click(282, 892)
        self.await_line("level finished 1")
        self.await_stillness()
        self.assertEqual(self.saved_levels()[0]["state"], 2)

    def test_a_taller_window_gives_the_root_its_shape(self):
        self.launch("--mute")
        height = int(self.xdotool("getwindowgeometry", self.window).split("x")[-1])
        # A 720 x 1560 root beside the control strip, which is 200 of its units wide.
        self.xdotool("windowsize", "--sync", self.window, round(height * 920 / 1560), height)
        self.scale = height / 1560
        self.await_stillness()
        self.click(360, 860 + 140)  # Play keeps to the middle of the screen.
        self.await_stillness()
        self.click(*FIRST_CELL)
        self.await_line("level started 1")
        self.await_stillness()
        self.drag((250, 950 + 140), (250, 700 + 140))  # So does the level's scene.
        self.click(282, 892 + 140)
        self.await_line("level finished 1")

    def test_the_space_bar_shakes_the_phone(self):
        self.launch("--mute", "--open-all-levels", "--assets", self.assets_that_start_with(17))
        self.open_first_cell(17)
        self.xdotool("key", "space")
        self.await_stillness()
        self.click(215, 790)
        self.await_line("level finished 17")

    def test_the_wheel_pinches(self):
        self.launch("--mute", "--open-all-levels", "--assets", self.assets_that_start_with(18))
        self.open_first_cell(18)
        self.click(400, 600)
        self.xdotool("click", "--repeat", 6, 4)
        self.drag((200, 1000), (400, 600))
        self.await_line("level finished 18")

    def test_a_kill_around_a_save_leaves_a_whole_one(self):
        self.launch("--mute")
        for _ in range(KILLS):
            # With its cache cleared, the game saves anew in the frame after it logs the player.
            with subprocess.Popen(self.command("--mute", "--clear-cache"), env=self.environment,
                                  text=True, stdout=subprocess.PIPE) as game:
                next(line for line in game.stdout if '"tili"' in line)
                time.sleep(random.uniform(0, 0.005))
                game.kill()
            self.assertEqual(len(self.saved_levels()), 100)

    def test_a_save_folder_that_is_a_file_is_named_and_the_game_goes_on(self):
        self.save_folder = self.folder / "a-file"
        self.save_folder.write_text("")
        self.launch("--mute")
        self.assertIn(f"Cannot save: {self.save_folder} is a file, not a folder. "
                      "Choose a folder that can be written with --save-dir.", self.log)
        self.open_first_cell(1)

    def test_bad_input_is_refused_in_one_line(self):
        broken = self.assets_that_start_with(1)
        (broken / "packages/en/Level10.json").write_text("{")
        no_display = {k: v for k, v in self.environment.items() if "DISPLAY" not in k}
        for options, environment, message in [
            ([], no_display, "no display"),
            (["--set", "showFps=3"], self.environment, '--set showFps: expected true or false; got "3"'),
            (["--assets", broken], self.environment, "Level10.json: parse error at line 1"),
        ]:
            with self.subTest(message):
                result = subprocess.run(self.command(*options), env=environment, text=True,
                                        capture_output=True, timeout=30, check=False)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(len(result.stderr.splitlines()), 1)
                self.assertIn(message, result.stderr)


if __name__ == "__main__":
    unittest.main()
