#!/usr/bin/env python3
"""What cpack leaves to the packer's machine in a Debian package, made as
Debian expects it whatever the machine (src/programs/package.cmake):

  package_files.py modes <staged folder>
      run after cpack staged the package's files and before it packs them
      (CPACK_PRE_BUILD_SCRIPTS): every folder 0755, every file 0755 when
      anyone may run it, else 0644, whatever the packer's umask made them
      (with umask 077 the station's folder would unpack as 0700, and no one
      but root could start it). Links are left as they are, never followed.

  package_files.py installed-size <package.deb>
      run after cpack made the package (CPACK_POST_BUILD_SCRIPTS): the
      control field Installed-Size computed from the files packed, as
      dpkg-gencontrol computes it (each file and link its size in KiB,
      rounded up; every other entry 1 KiB). cpack follows the link
      /usr/bin/zovlumo to /opt/zovlumo/zovlumo of the machine it runs on,
      counting whatever is installed there. The ar members get the mode
      0644 (cpack gives them the umask's).

Exit code 0 on success, 1 with the reason on the error output.
"""
import gzip
import io
import lzma
import os
import stat
import sys
import tarfile


def fail(why):
    print("package_files.py: " + why, file=sys.stderr)
    sys.exit(1)


def normalise_modes(top):
    if not os.path.isdir(top) or os.path.islink(top):
        fail("no staged folder " + top)
    for folder, folders, files in os.walk(top, followlinks=False):
        os.chmod(folder, 0o755, follow_symlinks=False)
        for name in folders + files:
            path = os.path.join(folder, name)
            info = os.lstat(path)
            if stat.S_ISLNK(info.st_mode) or stat.S_ISDIR(info.st_mode):
                continue  # a folder gets its mode when the walk enters it
            if not stat.S_ISREG(info.st_mode):
                fail("%s is neither a file, a folder nor a link" % path)
            os.chmod(path, 0o755 if info.st_mode & 0o111 else 0o644)


def read_ar(data):
    if data[:8] != b"!<arch>\n":
        fail("not a Debian package (no ar archive)")
    members, at = [], 8
    while at < len(data):
        header = data[at:at + 60]
        if len(header) < 60 or header[58:60] != b"`\n":
            fail("a damaged ar archive")
        size = int(header[48:58].decode("ascii").strip())
        members.append([header, data[at + 60:at + 60 + size]])
        at += 60 + size + (size & 1)
    return members


def ar_header(header, size):
    # Name, time, owner and group kept; mode 0644, the size given.
    return header[:40] + b"%-8s%-10d`\n" % (b"100644", size)


def unpacked(name, blob):
    if name.endswith(".gz"):
        return gzip.decompress(blob)
    if name.endswith(".xz"):
        return lzma.decompress(blob)
    if name.endswith(".tar"):
        return blob
    fail("a member compressed in a way this tool does not read: " + name)


def packed(name, blob):
    if name.endswith(".gz"):
        return gzip.compress(blob, compresslevel=9, mtime=0)
    if name.endswith(".xz"):
        return lzma.compress(blob)
    return blob


def installed_size(tar_bytes):
    total = 0
    with tarfile.open(fileobj=io.BytesIO(tar_bytes)) as files:
        for member in files:
            if member.islnk():
                continue  # a hard link is counted once, as its file
            if member.isreg():
                total += (member.size + 1023) // 1024
            elif member.issym():
                total += (len(member.linkname.encode()) + 1023) // 1024
            else:
                total += 1
    return total


def with_installed_size(control_tar, size):
    source = tarfile.open(fileobj=io.BytesIO(control_tar))
    out = io.BytesIO()
    found = False
    with tarfile.open(fileobj=out, mode="w", format=tarfile.GNU_FORMAT) as target:
        for member in source:
            content = source.extractfile(member).read() if member.isreg() else None
            if member.isreg() and os.path.normpath(member.name) == "control":
                lines = content.decode("utf-8").splitlines()
                lines = [line for line in lines if not line.startswith("Installed-Size:")]
                at = next((i + 1 for i, line in enumerate(lines) if line.startswith("Architecture:")), len(lines))
                lines.insert(at, "Installed-Size: %d" % size)
                content = ("\n".join(lines) + "\n").encode("utf-8")
                member.size = len(content)
                found = True
            target.addfile(member, io.BytesIO(content) if content is not None else None)
    if not found:
        fail("the package has no control file")
    return out.getvalue()


def set_installed_size(deb):
    with open(deb, "rb") as f:
        members = read_ar(f.read())
    names = [header[:16].decode("ascii").strip().rstrip("/") for header, _ in members]
    control = next((i for i, n in enumerate(names) if n.startswith("control.tar")), None)
    data = next((i for i, n in enumerate(names) if n.startswith("data.tar")), None)
    if control is None or data is None:
        fail("%s has no control or data member" % deb)
    size = installed_size(unpacked(names[data], members[data][1]))
    tar = with_installed_size(unpacked(names[control], members[control][1]), size)
    members[control][1] = packed(names[control], tar)
    out = io.BytesIO()
    out.write(b"!<arch>\n")
    for header, blob in members:
        out.write(ar_header(header, len(blob)))
        out.write(blob)
        if len(blob) & 1:
            out.write(b"\n")
    # Written beside it and renamed over it: never half a package.
    temporary = deb + ".part"
    with open(temporary, "wb") as f:
        f.write(out.getvalue())
        f.flush()
        os.fsync(f.fileno())
    os.chmod(temporary, 0o644)
    os.replace(temporary, deb)


def main(arguments):
    if len(arguments) != 2 or arguments[0] not in ("modes", "installed-size"):
        fail("usage: package_files.py modes <staged folder> | installed-size <package.deb>")
    try:
        if arguments[0] == "modes":
            normalise_modes(arguments[1])
        else:
            set_installed_size(arguments[1])
    except (OSError, tarfile.TarError, lzma.LZMAError, EOFError, ValueError) as e:
        fail("%s: %s" % (arguments[1], getattr(e, "strerror", None) or e))


if __name__ == "__main__":
    main(sys.argv[1:])
