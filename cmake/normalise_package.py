#!/usr/bin/env python3
"""Rewrites a package that CPack made so that its bytes depend on its contents alone.

CPack takes the order of the members from the order in which the file system lists the staged
files, the modes of a .deb's own members from the umask, and the .deb's Installed-Size from the
sizes that the file system gives its directories. Rewritten here: members sorted by name; owner
and group root (0); every time the release's (SOURCE_DATE_EPOCH); no write bit for group or
others; directories 0755; no extra fields in a zip; Installed-Size from the files' sizes, as
dpkg-gencontrol counts it.

    normalise_package.py PACKAGE.deb|PACKAGE.tar.gz|PACKAGE.zip
"""

import gzip
import io
import os
import stat
import sys
import tarfile
import time
import zipfile

EPOCH = int(os.environ["SOURCE_DATE_EPOCH"])


def normal_mode(mode, is_dir):
    return 0o755 if is_dir else mode & ~0o022


def normalise_tar(data, rewrite=None):
    """A tar archive's bytes, rewritten; and its installed size in KiB, as dpkg counts it.
    REWRITE(name, content), where given, gives a file's new content."""
    members = []
    with tarfile.open(fileobj=io.BytesIO(data), mode="r:") as source:
        for member in source.getmembers():
            content = source.extractfile(member).read() if member.isfile() else None
            if rewrite is not None and content is not None:
                content = rewrite(member.name, content)
                member.size = len(content)
            members.append((member, content))
    members.sort(key=lambda entry: entry[0].name)
    out = io.BytesIO()
    installed_kib = 0
    with tarfile.open(fileobj=out, mode="w:", format=tarfile.GNU_FORMAT) as target:
        for member, content in members:
            member.uid = member.gid = 0
            member.uname = member.gname = "root"
            member.mtime = min(int(member.mtime), EPOCH)
            member.mode = normal_mode(member.mode, member.isdir())
            member.pax_headers = {}
            target.addfile(member, io.BytesIO(content) if content is not None else None)
            installed_kib += (member.size + 1023) // 1024 if member.isfile() else 1
    return out.getvalue(), installed_kib


def gzipped(data):
    out = io.BytesIO()
    with gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=out, mtime=0) as target:
        target.write(data)
    return out.getvalue()


def normalise_tar_gz(path):
    with open(path, "rb") as source:
        data, _ = normalise_tar(gzip.decompress(source.read()))
    return gzipped(data)


def normalise_zip(path):
    out = io.BytesIO()
    date_time = time.gmtime(EPOCH)[:6]
    with zipfile.ZipFile(path) as source, zipfile.ZipFile(out, "w") as target:
        for info in sorted(source.infolist(), key=lambda entry: entry.filename):
            mode = normal_mode(info.external_attr >> 16, info.is_dir())
            entry = zipfile.ZipInfo(info.filename, date_time)
            entry.create_system = 3  # Unix, so that the mode below counts
            entry.external_attr = (mode | (stat.S_IFDIR if info.is_dir() else stat.S_IFREG)) << 16
            entry.compress_type = zipfile.ZIP_DEFLATED
            target.writestr(entry, source.read(info), compresslevel=9)
    return out.getvalue()


def ar_members(data):
    if not data.startswith(b"!<arch>\n"):
        raise SystemExit("not an ar archive")
    at = 8
    while at < len(data):
        header = data[at : at + 60]
        name = header[:16].decode().strip().rstrip("/")
        size = int(header[48:58])
        yield name, data[at + 60 : at + 60 + size]
        at += 60 + size + size % 2


def ar_archive(members):
    out = bytearray(b"!<arch>\n")
    for name, content in members:
        header = f"{name:<16}{EPOCH:<12}{0:<6}{0:<6}{0o100644:<8o}{len(content):<10}`\n"
        out += header.encode() + content + (b"\n" if len(content) % 2 else b"")
    return bytes(out)


def normalise_deb(path):
    with open(path, "rb") as source:
        members = dict(ar_members(source.read()))
    data, installed_kib = normalise_tar(gzip.decompress(members["data.tar.gz"]))

    def counted_size(name, content):
        if name.lstrip("./") != "control":
            return content
        lines = [f"Installed-Size: {installed_kib}" if line.startswith("Installed-Size:")
                 else line for line in content.decode().split("\n")]
        return "\n".join(lines).encode()

    control_data, _ = normalise_tar(gzip.decompress(members["control.tar.gz"]), counted_size)
    return ar_archive([("debian-binary", members["debian-binary"]),
                       ("control.tar.gz", gzipped(control_data)),
                       ("data.tar.gz", gzipped(data))])


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__.strip().splitlines()[-1].strip())
    path = sys.argv[1]
    for ending, normalise in ((".deb", normalise_deb), (".tar.gz", normalise_tar_gz),
                              (".zip", normalise_zip)):
        if path.endswith(ending):
            data = normalise(path)
            break
    else:
        raise SystemExit(f"{path}: not a .deb, .tar.gz or .zip")
    with open(path, "wb") as target:
        target.write(data)
    os.chmod(path, 0o644)


if __name__ == "__main__":
    main()
