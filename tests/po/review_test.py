#!/usr/bin/python3
"""review.py finds each fault a review found, planted in a copy of a catalogue.

    review_test.py SOURCE-DIR

Each case copies po/LANGUAGE.po (unwrapped by msgcat, so that a text is one
line), checks the copy is clean, plants one fault in place of the first
occurrence of a text and expects review.py to fail on the copy with the
case's message.
"""
import os
import shutil
import subprocess
import sys
import tempfile

NNBSP, NBSP = "\u202f", "\u00a0"
OLD_TITLE_NOTE = "#. TRANSLATORS: the window's title bar; the name and the date stay as they are.\n"

# language, what the catalogue says, the fault planted in its place, what review.py says
CASES = [
    ("fr", f'"Bravo{NNBSP}! Tu as', '"Bravo ! Tu as', "before '!' goes U+202F, not U+0020"),
    ("fr", f'"Bravo{NNBSP}! Tu as', '"Bravo! Tu as', "before '!' goes U+202F, not nothing"),
    ("fr", f"Numéro de classe{NBSP}: %1", "Numéro de classe : %1", "before ':' goes U+00A0, not U+0020"),
    ("fr", f"de %2{NBSP}% à", f"de %2{NNBSP}% à", "before '%' goes U+00A0, not U+202F"),
    ("es", "¿Quieres borrar", "Quieres borrar", "a question without its opening ¿"),
    ("es", "¿Cuánto da?", "¿Cuánto da", "a ¿ whose question does not end in this text"),
    ("de", "# native speaker. Corrections are welcome.\n", "", 'the header lacks the note "... awaiting review'),
    # The note the title had while every catalogue wrote the date its own way.
    ("de", "#. TRANSLATORS: the window's title bar; the name Nubra stays as it is, the date (26 July 2009)\n"
           "#. is written as your language writes a short date.\n", OLD_TITLE_NOTE,
     "its note says '26 Jul 09' stays as it is"),
    ("de", "(pace in ossiby/ossiby.ini) muss eine ganze Zahl sein.", "(Tempo in ossiby/ossiby.ini) muss eine ganze Zahl sein.",
     "its note says 'pace' stays as it is"),
    ("tr", "Oxlarn içinde", "Oksların içinde", "its note says 'Oxlarn' stays as it is"),
    ("de", 'msgstr "Klassennummer: %1"', 'msgstr "Klassennummer: %2"', "placeholders ['%1'] became ['%2']"),
    ("de", 'msgstr "&Ja"', 'msgstr "Ja"', 'the "&" of the accelerator is not kept'),
    ("de", 'msgstr "Richtig! "', 'msgstr "Richtig!"', "the blanks at its ends are not kept"),
    ("de", 'msgstr "    Leider falsch"', 'msgstr "Leider falsch"', "the blanks at its ends are not kept"),
    # The Progress window's question, which the child answers after a set.
    ("de", "Willst du deinen ganzen Fortschritt löschen?", "Möchten Sie Ihren ganzen Fortschritt löschen?",
     "a child's text speaks formally ('Sie')"),
    ("tr", "Tüm ilerlemeyi silmek istiyor musun?", "Tüm ilerlemeyi silmek istiyor musunuz?",
     "a child's text speaks formally ('musunuz')"),
    ("hi", "क्या तुम सारी प्रगति मिटाना चाहते हो?", "क्या आप सारी प्रगति मिटाना चाहते हैं?",
     "a child's text speaks formally ('आप')"),
    # The settings file's message, which only a parent reads.
    ("fr", "Mettez 1 pour entendre", "Mets 1 pour entendre", "a parent's text speaks informally ('Mets')"),
    ("es", "Ponga 1 para oír", "Pon 1 para oír", "a parent's text speaks informally ('Pon')"),
    ("nl", 'msgstr "Super!"', 'msgstr "Gefeliciteerd!"', "'Gefeliciteerd' is a word not to use"),
    ("fr", "Calculs de la dernière série", "Problèmes de la dernière série", "'problème*' is a word not to use"),
]


def main():
    root = sys.argv[1]
    review = os.path.join(os.path.dirname(os.path.abspath(__file__)), "review.py")
    failures = 0
    with tempfile.TemporaryDirectory() as work:
        for number, (language, good, bad, expected) in enumerate(CASES):
            copy = os.path.join(work, f"{number}-{language}.po")
            subprocess.run(["msgcat", "--no-wrap", "-o", copy, os.path.join(root, "po", language + ".po")], check=True)
            clean = subprocess.run([sys.executable, review, root, language, copy], capture_output=True, text=True)
            with open(copy, encoding="utf-8") as f:
                text = f.read()
            if clean.returncode != 0 or good not in text:
                print(f"FAIL: case {number} ({language}): the copy is not clean or does not hold {good!r}:\n"
                      + clean.stdout)
                failures += 1
                continue
            with open(copy, "w", encoding="utf-8") as f:
                f.write(text.replace(good, bad, 1))
            run = subprocess.run([sys.executable, review, root, language, copy], capture_output=True, text=True)
            if run.returncode != 1 or expected not in run.stdout:
                print(f"FAIL: case {number} ({language}): {bad!r} in place of {good!r} should fail with "
                      f"{expected!r}; review.py said (status {run.returncode}):\n{run.stdout}{run.stderr}")
                failures += 1
            else:
                print(f"ok: {language}: {run.stdout.splitlines()[0]}")
        # A catalogue po/REVIEWED lists no longer awaits review, and its header says so.
        os.makedirs(os.path.join(work, "po"))
        for name in ("address.tsv", "TERMS.md"):
            shutil.copy(os.path.join(root, "po", name), os.path.join(work, "po", name))
        with open(os.path.join(work, "po", "REVIEWED"), "w", encoding="utf-8") as f:
            f.write("de\n")
        run = subprocess.run([sys.executable, review, work, "de", os.path.join(root, "po", "de.po")],
                             capture_output=True, text=True)
        if run.returncode != 1 or "still says it awaits review" not in run.stdout:
            print(f"FAIL: a reviewed catalogue whose header awaits review passed:\n{run.stdout}{run.stderr}")
            failures += 1
        else:
            print(f"ok: de: {run.stdout.splitlines()[0]}")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
