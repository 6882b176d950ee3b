#!/usr/bin/env python3
"""Add translation keys to one feature's translation files.

    tools/ts_add.py FEATURE CONTEXT KEY=TEXT [KEY=TEXT ...]

writes resources/translations/FEATURE/lmapp_<code>.ts for every language that
has a resources/translations/lmapp_<code>.ts, adding each KEY (the source
text the code passes to tr()) under CONTEXT with TEXT as its English text.
Languages without their own text get the English one, so no raw key is ever
shown. An existing key keeps its translations; TEXT replaces the English one.
A text for one language alone: KEY@de_DE=TEXT.
"""
import glob
import os
import sys
import xml.etree.ElementTree as ET

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "translations")


def load(path, code):
    if os.path.exists(path):
        return ET.parse(path).getroot()
    ts = ET.Element("TS", {"version": "2.1", "language": code})
    return ts


def context(ts, name):
    for c in ts.findall("context"):
        if c.findtext("name") == name:
            return c
    c = ET.SubElement(ts, "context")
    ET.SubElement(c, "name").text = name
    return c


def main(argv):
    if len(argv) < 4:
        print(__doc__)
        return 2
    feature, ctx = argv[1], argv[2]
    english, per_lang = {}, {}
    for arg in argv[3:]:
        key, _, text = arg.partition("=")
        if "@" in key:
            key, _, code = key.partition("@")
            per_lang.setdefault(code, {})[key] = text
        else:
            english[key] = text
    codes = sorted(os.path.basename(p)[6:-3] for p in glob.glob(os.path.join(root, "lmapp_*.ts")))
    os.makedirs(os.path.join(root, feature), exist_ok=True)
    for code in codes:
        path = os.path.join(root, feature, "lmapp_%s.ts" % code)
        ts = load(path, code)
        c = context(ts, ctx)
        keys = set(english) | set(per_lang.get(code, {}))
        for key in sorted(keys):
            msg = None
            for m in c.findall("message"):
                if m.findtext("source") == key:
                    msg = m
            text = per_lang.get(code, {}).get(key)
            if msg is None:
                msg = ET.SubElement(c, "message")
                ET.SubElement(msg, "source").text = key
                ET.SubElement(msg, "translation").text = text or english.get(key, key)
            elif text is not None or code == "en_US":
                msg.find("translation").text = text or english.get(key, key)
        ET.indent(ts, space="    ")
        with open(path, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
            f.write(ET.tostring(ts, encoding="unicode"))
            f.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
