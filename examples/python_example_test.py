"""The README's Python example runs and prints what it should."""

import os
import runpy


def test_the_python_example_runs(capsys):
    runpy.run_path(os.path.join(os.path.dirname(os.path.abspath(__file__)), "python_example.py"))
    out = capsys.readouterr().out
    assert "SGERG-88: Z 0.863347" in out
    assert "SGERG-88: status 1: pressure above 120 bar" in out
    assert "check: 6274" in out
    assert "level range: high and low limits are equal" in out
