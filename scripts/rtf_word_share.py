#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""How much of the text of real documents the RTF reader keeps.

Each source document (templates, manuals, HTML and Markdown pages that ship with Debian
packages) is turned into RTF by LibreOffice and, for HTML and Markdown, by pandoc. Each RTF is
then exported as plain text by LibreOffice (the reference) and by every kova-convert given;
the share is the number of the reference's words that the export also has (counted with their
repetitions) over the number of the reference's words.

    scripts/rtf_word_share.py --convert after=build/tools/kova-convert/kova-convert \\
        --convert before=/path/to/old/kova-convert [SOURCE...]

Without sources it takes a fixed set found under /usr/share and /usr/lib/libreoffice.
Needs soffice; pandoc is optional.
"""

import argparse
import collections
import glob
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile

DEFAULT_SOURCES = [
    "/usr/lib/libreoffice/share/template/common/officorr/Modern_business_letter_serif.ott",
    "/usr/lib/libreoffice/share/template/common/wizard/agenda/3modern.ott",
    "/usr/lib/libreoffice/share/template/common/wizard/fax/bus-classic_f.ott",
    "/usr/lib/libreoffice/share/template/common/wizard/letter/*.ott",
    "/usr/lib/libreoffice/share/template/common/personal/*.ott",
    "/usr/lib/libreoffice/share/template/common/offimisc/Businesscard-with-logo.ott",
    "/usr/lib/libreoffice/share/template/common/internal/idxexample.odt",
    "/usr/share/doc/base-passwd/users-and-groups.html",
    "/usr/share/doc/python3/python-policy.html",
    "/usr/share/doc/zlib1g-dev/examples/zlib_how.html",
    "/usr/share/doc/libffi8/html/The-Basics.html",
    "/usr/share/doc/zstd/README.md.gz",
    "/usr/share/doc/man-db/NEWS.md.gz",
    "/usr/share/doc/systemd/ENVIRONMENT.md.gz",
]

WORD = re.compile(r"\w+", re.UNICODE)


def words(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return collections.Counter(w.lower() for w in WORD.findall(f.read()))
    except FileNotFoundError:
        return collections.Counter()


def run(args, cwd=None, timeout=600):
    return subprocess.run(args, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                          timeout=timeout).returncode == 0


def office(work, args):
    profile = "file://" + os.path.join(work, "profile")
    return run(["soffice", "-env:UserInstallation=" + profile, "--headless", "--norestore"] + args)


def expand(sources):
    found = []
    for pattern in sources:
        found.extend(sorted(glob.glob(pattern))[:2] if "*" in pattern else [pattern])
    return [path for path in found if os.path.isfile(path)]


def make_rtfs(work, sources):
    """Every source to RTF under work/rtf: LibreOffice for all, pandoc for HTML and Markdown.
    Returns (source, maker, rtf path) for each RTF made."""
    rtf_dir = os.path.join(work, "rtf")
    os.makedirs(rtf_dir)
    rtfs = []
    for index, source in enumerate(expand(sources)):
        stem = "%02d-%s" % (index, re.sub(r"\W+", "_", os.path.basename(source)))
        local = os.path.join(work, stem + os.path.splitext(source.removesuffix(".gz"))[1])
        if source.endswith(".gz"):
            with gzip.open(source) as f, open(local, "wb") as out:
                out.write(f.read())
        else:
            shutil.copy(source, local)
        html = local.endswith(".html")
        markdown = local.endswith(".md")
        if not markdown:
            args = (["--infilter=HTML (StarWriter)"] if html else []) + [
                "--convert-to", "rtf", "--outdir", os.path.join(work, "lo"), local]
            produced = os.path.join(work, "lo", os.path.splitext(os.path.basename(local))[0] + ".rtf")
            if office(work, args) and os.path.isfile(produced):
                target = os.path.join(rtf_dir, stem + ".libreoffice.rtf")
                shutil.move(produced, target)
                rtfs.append((source, "LibreOffice", target))
        if (html or markdown) and shutil.which("pandoc"):
            target = os.path.join(rtf_dir, stem + ".pandoc.rtf")
            if run(["pandoc", "-s", "-f", "html" if html else "markdown", "-t", "rtf", "-o",
                    target, local]):
                rtfs.append((source, "pandoc", target))
    return rtfs


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--convert", action="append", default=[], metavar="NAME=PATH",
                        help="a kova-convert binary to measure, under a column name")
    parser.add_argument("sources", nargs="*")
    options = parser.parse_args()
    converters = [item.split("=", 1) for item in options.convert]
    if not converters or not shutil.which("soffice"):
        sys.exit("needs soffice and at least one --convert NAME=PATH")
    work = tempfile.mkdtemp(prefix="word-share-")
    rtfs = make_rtfs(work, options.sources or DEFAULT_SOURCES)

    # LibreOffice's own text export of every RTF, in one run.
    office(work, ["--infilter=Rich Text Format", "--convert-to", "txt:Text (encoded):UTF8",
                  "--outdir", os.path.join(work, "ref")] + [rtf for _, _, rtf in rtfs])

    header = ["document", "RTF by", "words"] + [name for name, _ in converters]
    rows = []
    totals = collections.Counter()
    for source, maker, rtf in rtfs:
        reference = words(os.path.join(work, "ref", os.path.basename(rtf)[:-4] + ".txt"))
        count = sum(reference.values())
        if count == 0:
            continue
        row = [os.path.basename(source), maker, str(count)]
        totals["words"] += count
        for name, binary in converters:
            out = os.path.join(work, name + "-" + os.path.basename(rtf)[:-4] + ".txt")
            kept = words(out) if run([binary, rtf, out], timeout=120) else collections.Counter()
            shared = sum((reference & kept).values())
            totals[name] += shared
            row.append("%.1f %%" % (100.0 * shared / count))
        rows.append(row)
    if totals["words"]:
        rows.append(["all", "", str(totals["words"])] +
                    ["%.1f %%" % (100.0 * totals[name] / totals["words"]) for name, _ in converters])
    print("| " + " | ".join(header) + " |")
    print("|" + "---|" * len(header))
    for row in rows:
        print("| " + " | ".join(row) + " |")
    shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
