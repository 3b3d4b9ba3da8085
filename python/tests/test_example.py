"""examples/range_vs_frequency.py draws its chart with matplotlib, and says
what to install where matplotlib is missing."""

import os
import pathlib
import subprocess
import sys


EXAMPLE = (pathlib.Path(__file__).resolve().parents[2] / "examples" /
           "range_vs_frequency.py")


def run_example(tmp_path, *, without_matplotlib):
    env = dict(os.environ)
    if without_matplotlib:
        # A matplotlib that cannot be imported, ahead of any installed one.
        fake = tmp_path / "fake" / "matplotlib"
        fake.mkdir(parents=True)
        (fake / "__init__.py").write_text("raise ImportError('absent')\n")
        env["PYTHONPATH"] = os.pathsep.join(
            [str(fake.parent), env.get("PYTHONPATH", "")])
    return subprocess.run([sys.executable, str(EXAMPLE),
                           str(tmp_path / "chart.png")],
                          capture_output=True, text=True, env=env,
                          check=False)


def test_without_matplotlib_it_says_what_to_install(tmp_path):
    done = run_example(tmp_path, without_matplotlib=True)
    assert done.returncode == 1
    assert "sudo apt-get install python3-matplotlib" in done.stderr
    assert not (tmp_path / "chart.png").exists()


def test_with_matplotlib_it_writes_the_chart(tmp_path):
    try:
        import matplotlib  # noqa: F401
    except ImportError:
        # The other test covers this machine: nothing to draw with here.
        done = run_example(tmp_path, without_matplotlib=False)
        assert done.returncode == 1
        return
    done = run_example(tmp_path, without_matplotlib=False)
    assert done.returncode == 0, done.stderr
    assert done.stdout == "wrote %s\n" % (tmp_path / "chart.png")
    assert (tmp_path / "chart.png").read_bytes()[:8] == b"\x89PNG\r\n\x1a\n"
