"""Writing the program's data files: CP1252 text with CR LF line ends, replaced as a whole."""

import os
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
