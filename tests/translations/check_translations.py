#!/usr/bin/env python3
"""Every text the code marks for translation has a finished translation in
every language of the station, under the context the code asks for.

    check_translations.py LUPDATE SOURCE_ROOT

Runs Qt's lupdate over SOURCE_ROOT/src and SOURCE_ROOT/tools into scratch
files in a private temporary folder, one per language of
resources/languages.txt, and compares what it found with the committed
translations: resources/translations/lmapp_<code>.ts together with
resources/translations/<feature>/lmapp_<code>.ts, the files the build makes
each language's .qm from. A text fails when, in some language, it is
missing, unfinished (type="unfinished", "vanished" or "obsolete", or empty)
or filed under another context than the one the code asks for; a plural
text needs every plural form of its language, as lupdate counts them.
English is kept like the others: every text is there with its English
translation. Exit status 0 when every text is translated, 1 when some are
not (each listed), 2 when the check itself could not run.
"""
import collections
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The folders whose code the station's texts come from.
SOURCE_FOLDERS = ("src", "tools")
UNFINISHED_TYPES = {"unfinished", "vanished", "obsolete"}


def fail(message):
    print("check_translations: " + message, file=sys.stderr)
    sys.exit(2)


def languages(root):
    path = os.path.join(root, "resources", "languages.txt")
    codes = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            code = line.split(";", 1)[0].strip()
            if code:
                codes.append(code)
    if not codes:
        fail("%s names no language" % path)
    return codes


def messages(path):
    """(context, source, comment) -> list of <message> elements of one file."""
    try:
        tree = ET.parse(path)
    except (ET.ParseError, OSError) as e:
        fail("%s could not be read: %s" % (path, e))
    found = collections.defaultdict(list)
    for context in tree.getroot().findall("context"):
        name = context.findtext("name") or ""
        for message in context.findall("message"):
            key = (name, message.findtext("source") or "", message.findtext("comment") or "")
            found[key].append(message)
    return found


def plural_forms(message):
    """How many plural forms lupdate asks of this language for a plural
    text, None for a text without plural."""
    if message.get("numerus") != "yes":
        return None
    translation = message.find("translation")
    return len(translation.findall("numerusform")) if translation is not None else 0


def unfinished(message, forms):
    """Why a committed translation is not finished, None when it is."""
    translation = message.find("translation")
    if translation is None:
        return "no translation"
    if translation.get("type") in UNFINISHED_TYPES:
        return "unfinished" if translation.get("type") == "unfinished" else translation.get("type")
    if forms is None:
        if message.get("numerus") == "yes":
            return "plural forms where the code asks for one text"
        return None if (translation.text or "").strip() else "empty"
    texts = [(n.text or "").strip() for n in translation.findall("numerusform")]
    if message.get("numerus") != "yes" or not texts:
        return "one text where the code asks for %d plural forms" % forms
    if len(texts) != forms:
        return "%d plural forms of %d" % (len(texts), forms)
    if not all(texts):
        return "an empty plural form"
    return None


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    lupdate, root = argv[1], os.path.abspath(argv[2])
    if not os.access(lupdate, os.X_OK):
        fail("lupdate not found at %s (Debian: qt6-l10n-tools)" % lupdate)
    codes = languages(root)
    translations = os.path.join(root, "resources", "translations")

    scratch = tempfile.mkdtemp(prefix="zov-translations-")
    try:
        # lupdate takes each file's language from its name (lmapp_de_DE.ts)
        # and writes as many plural forms as that language has.
        outputs = [os.path.join(scratch, "lmapp_%s.ts" % code) for code in codes]
        command = [lupdate, "-silent", "-locations", "none", "-no-obsolete", "-recursive"]
        command += [os.path.join(root, d) for d in SOURCE_FOLDERS]
        command += ["-ts"] + outputs
        run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                             text=True, timeout=600)
        if run.returncode != 0:
            fail("lupdate failed (exit %d):\n%s" % (run.returncode, run.stdout))
        asked = {code: messages(path) for code, path in zip(codes, outputs)}
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    texts = asked[codes[0]]
    if not texts:
        fail("lupdate found no text to translate in %s" % ", ".join(SOURCE_FOLDERS))

    # (context, source, comment) -> [(code, problem)]
    problems = collections.defaultdict(list)
    for code in codes:
        files = [os.path.join(translations, "lmapp_%s.ts" % code)]
        files += sorted(os.path.join(translations, d, "lmapp_%s.ts" % code)
                        for d in os.listdir(translations)
                        if os.path.isfile(os.path.join(translations, d, "lmapp_%s.ts" % code)))
        if not os.path.isfile(files[0]):
            fail("%s is missing" % files[0])
        committed = collections.defaultdict(list)
        elsewhere = collections.defaultdict(set)
        for path in files:
            for key, found in messages(path).items():
                committed[key].extend(found)
                elsewhere[key[1:]].add(key[0])
        for key, found in asked[code].items():
            forms = plural_forms(found[0])
            mine = committed.get(key)
            if not mine:
                others = sorted(elsewhere.get(key[1:], set()))
                problems[key].append((code, "filed under %s" % ", ".join(others) if others else "missing"))
                continue
            # Every copy counts: a file that holds the text unfinished may be
            # the one the station shows.
            why = [unfinished(m, forms) for m in mine]
            why = [w for w in why if w]
            if why:
                problems[key].append((code, why[0]))

    if not problems:
        print("All %d texts of %s are translated in %d languages (%s)."
              % (len(texts), " and ".join(SOURCE_FOLDERS), len(codes), ", ".join(codes)))
        return 0

    by_context = collections.Counter()
    for key in sorted(problems):
        context, source, comment = key
        by_context[context] += 1
        print("%s: \"%s\"%s" % (context, source, " (%s)" % comment if comment else ""))
        by_problem = collections.defaultdict(list)
        for code, problem in problems[key]:
            by_problem[problem].append(code)
        for problem, which in sorted(by_problem.items()):
            where = "every language" if len(which) == len(codes) else ", ".join(which)
            print("    %s: %s" % (problem, where))
    print()
    print("%d of the %d texts the code marks for translation lack a finished translation "
          "under the context the code asks for (by context: %s)."
          % (len(problems), len(texts),
             ", ".join("%s %d" % c for c in sorted(by_context.items(), key=lambda c: (-c[1], c[0])))))
    print("Add them to resources/translations (tools/ts_add.py) in every language.")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
