"""The C++ files of the tree split into code and comments, for the checks
that read them (check-function-length, check-toolkit-words)."""

import re
import subprocess
from pathlib import Path

TOP = Path(__file__).resolve().parent.parent


def Tree_files():
    """The C++ files git knows, as paths from the top of the tree."""
    out = subprocess.run(["git", "ls-files", "-z", "*.cpp", "*.h"], cwd=TOP, check=True,
                         capture_output=True).stdout.decode()
    return [name for name in out.split("\0") if name]


def Split(text):
    """The code with every comment, string and character literal blanked (newlines
    kept, so that lines stay where they were) and preprocessor lines blanked too;
    and the comments as (line, text) pairs."""
    code = []
    comments = []
    i, n, line = 0, len(text), 1

    def Blank(s):
        return "".join(c if c == "\n" else " " for c in s)

    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            comments.append((line, text[i + 2:end]))
            code.append(Blank(text[i:end]))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            comments.append((line, text[i + 2:end - 2]))
            code.append(Blank(text[i:end]))
            line += text.count("\n", i, end)
            i = end
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum())):
            end = Literal_end(text, i)
            code.append(Blank(text[i:end]))
            line += text.count("\n", i, end)
            i = end
        elif c == "#" and At_line_start(text, i):
            end = i
            while True:  # a directive, with its continued lines
                end = text.find("\n", end)
                if end < 0:
                    end = n
                    break
                if text[end - 1] != "\\":
                    break
                end += 1
            part = text[i:end]
            # Its comments still count as comments.
            for m in re.finditer(r"//(.*)", part):
                comments.append((line, m.group(1)))
            code.append(Blank(part))
            line += part.count("\n")
            i = end
        else:
            if c == "\n":
                line += 1
            code.append(c)
            i += 1
    return "".join(code), comments


def At_line_start(text, i):
    start = text.rfind("\n", 0, i) + 1
    return text[start:i].strip(" \t") == ""


def Literal_end(text, i):
    """Where the string or character literal that opens at i ends."""
    quote = text[i]
    if quote == '"' and re.search(r"(?:\bu8|\bu|\bU|\bL|\b)R$", text[max(0, i - 3):i]):
        m = re.match(r'"([^(\s]*)\(', text[i:])
        if m:
            close = text.find(")" + m.group(1) + '"', i)
            return len(text) if close < 0 else close + len(m.group(1)) + 2
    j = i + 1
    while j < len(text) and text[j] != quote and text[j] != "\n":
        j += 2 if text[j] == "\\" else 1
    return min(j + 1, len(text))
