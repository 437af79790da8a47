"""Compresses the sounds to MP3, which every phone's browser decodes."""

import io
import subprocess
import wave

KILOBITS_PER_SECOND = 40

# MP3 adds silence to both ends, and decoders differ in how much of it they take off again. So a
# loop is stored with some of its end before it and some of its start after it. Any stretch of the
# loop's length inside that repeats without a seam.
LOOP_MARGIN_SECONDS = 0.5


def with_loop_margins(wav):
    """Returns the longer WAV file, and where the loop lies in it."""
    with wave.open(io.BytesIO(wav)) as source:
        params = source.getparams()
        frames = source.readframes(params.nframes)
    margin = round(LOOP_MARGIN_SECONDS * params.framerate) * params.nchannels * params.sampwidth
    longer = io.BytesIO()
    with wave.open(longer, "wb") as target:
        target.setparams(params)
        target.writeframes(frames[-margin:] + frames + frames[:margin])
    loop = {"start": LOOP_MARGIN_SECONDS, "length": params.nframes / params.framerate}
    return longer.getvalue(), loop


def write_clips(wav_dir, music_clip, out_dir):
    """Returns what the page needs to know to play them."""
    out_dir.mkdir()
    clips, loops = [], {}
    for path in sorted(wav_dir.glob("*.wav")):
        wav = path.read_bytes()
        if path.stem == music_clip:
            wav, loops[path.stem] = with_loop_margins(wav)
        mp3 = out_dir / f"{path.stem}.mp3"
        command = ["lame", "--quiet", "-b", str(KILOBITS_PER_SECOND), "-", mp3]
        subprocess.run(command, input=wav, check=True)
        clips.append(path.stem)
    return {"clips": clips, "loops": loops}
