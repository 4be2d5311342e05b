"""Writing the program's data files: CP1252 text with CR LF line ends, replaced as a whole."""

import os
import sys
import tempfile

ENCODING = "cp1252"


def encode_lines(lines):
    """The lines as the program reads them: each ended by CR LF, in CP1252."""
    return "".join(line + "\r\n" for line in lines).encode(ENCODING)


def write_atomic(path, data):
    """Writes the bytes to a temporary file beside `path`, then puts it in place of `path`."""
    folder = os.path.dirname(path) or "."
    fd, tmp = tempfile.mkstemp(dir=folder, prefix=".datagen_")
    try:
        # mkstemp makes the file for its owner alone; a shipped file is readable by all.
        os.fchmod(fd, 0o644)
        with os.fdopen(fd, "wb") as f:
            f.write(data)
        os.replace(tmp, path)
    except BaseException:
        if os.path.exists(tmp):
            os.unlink(tmp)
        raise


def write_lines(path, lines):
    write_atomic(path, encode_lines(lines))


def write_files(folder, outputs):
    """Writes each {name: bytes} of `outputs` into `folder`, made first; the names, sorted."""
    os.makedirs(folder, exist_ok=True)
    for name, data in outputs.items():
        write_atomic(os.path.join(folder, name), data)
    return sorted(outputs)


def run_generator(argv, folders, generate, failures, summary=None):
    """A generator's command line: the folders it takes, named in its usage line, go to
    `generate`; a failure of the kinds in `failures` is told under the generator's name and ends
    it with status 1; `summary(result)` says what a run wrote."""
    name = os.path.splitext(os.path.basename(argv[0]))[0]
    if len(argv) != len(folders) + 1:
        print(f"usage: {argv[0]} " + " ".join(f"<{folder}>" for folder in folders), file=sys.stderr)
        return 2
    try:
        result = generate(*argv[1:])
    except failures as error:
        print(f"{name}: {error}", file=sys.stderr)
        return 1
    if summary:
        print(f"{name}: {summary(result)}")
    return 0
