#!/usr/bin/python3
"""What a native speaker's review of a catalogue found, held by a machine.

    review.py SOURCE-DIR LANGUAGE [CATALOGUE]

checks po/LANGUAGE.po (or CATALOGUE, a copy to try a fault on) for:
  - the form of address po/address.tsv gives each audience, the child's texts
    and the texts only a parent or teacher reads;
  - the words po/TERMS.md says not to use;
  - a translators' note that says a part stays as it is, and a translation
    that changes that part;
  - the placeholders, the "&" of an accelerator and the blanks at either end;
  - the header's "awaiting review by a native speaker" note, unless the
    language is in po/REVIEWED;
  - French spacing (U+202F before ; ! ?, U+00A0 before : and a percent sign)
    and the Spanish opening ¿ of every question.
Every fault is one line "FAIL: ..."; the exit status is 1 if there was one.
"""
import os
import re
import sys
import unicodedata

NNBSP, NBSP = "\u202f", "\u00a0"
REVIEW_NOTE = "awaiting review by a native speaker"


def unquote(text):
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def read_catalogue(path):
    """The header's comment lines and the entries, each with its notes,
    references, original (msgid, msgid_plural) and translations."""
    entries, header_comments = [], []
    with open(path, encoding="utf-8") as f:
        blocks = f.read().split("\n\n")
    for number, block in enumerate(blocks):
        entry = {"notes": [], "refs": [], "msgstr": [], "obsolete": False}
        field = None
        for line in block.splitlines():
            if line.startswith("#~"):
                entry["obsolete"] = True
            elif line.startswith("#."):
                entry["notes"].append(line[3:])
            elif line.startswith("#:"):
                entry["refs"] += line[3:].split()
            elif line.startswith("#"):
                if number == 0:
                    header_comments.append(line)
            else:
                m = re.match(r'(msgctxt|msgid_plural|msgid|msgstr(?:\[\d+\])?) "(.*)"$', line)
                if m:
                    field = m.group(1)
                    value = unquote(m.group(2))
                    if field.startswith("msgstr"):
                        entry["msgstr"].append(value)
                    else:
                        entry[field] = value
                elif line.startswith('"') and field:
                    value = unquote(line[1:-1])
                    if field.startswith("msgstr"):
                        entry["msgstr"][-1] += value
                    else:
                        entry[field] += value
        if entry.get("msgid") and not entry["obsolete"]:
            entry["note"] = " ".join(n.replace("TRANSLATORS:", "").strip() for n in entry["notes"])
            entries.append(entry)
    return header_comments, entries


# Who reads a text: the Settings windows, the settings' messages (in the file,
# the page address and --help) and the class link are for a parent or a
# teacher; every other text, the Progress window's among them, meets the child.
PARENT_SOURCES = ("core/settings.cpp", "ui/settings_window.cpp", "core/class_link.cpp")
PARENT_NOTE = re.compile(r"settings file|page address|--help|in the Settings|Settings window's|"
                         r"Settings dialog|settings dialog|for a parent|for a teacher|class link|QR code")


def audience(entry):
    if any(ref in PARENT_SOURCES for ref in entry["refs"]) or PARENT_NOTE.search(entry["note"]):
        return "parent"
    return "child"


def words(text):
    """The text's words, punctuation stripped from their ends (a word of any
    script: the marks inside a Devanagari word stay with it)."""
    out = []
    for chunk in text.split():
        while chunk and unicodedata.category(chunk[0])[0] in "PS":
            chunk = chunk[1:]
        while chunk and unicodedata.category(chunk[-1])[0] in "PS":
            chunk = chunk[:-1]
        out += [part for part in re.split(r"['’-]", chunk) if part]
    return out


def form_matches(form, text):
    """Where a form of address occurs in a text. A form written with a capital
    is matched as written (German "Sie"), one in lower case in any case; "*x"
    is any word ending in x, "x*" any word starting with it, "*x*" any word
    holding it (for a script without spaces); a form of two words is a phrase."""
    if " " in form:
        return [form] if re.search(r"(?<!\w)" + re.escape(form) + r"(?!\w)", text, re.IGNORECASE) else []
    found = []
    for word in words(text):
        w = word if form[:1].isupper() or form[1:2].isupper() else word.lower()
        if form.startswith("*") and form.endswith("*") and form[1:-1] in w or \
           form.startswith("*") and w.endswith(form[1:]) and len(w) > len(form) or \
           form.endswith("*") and w.startswith(form[:-1]) or w == form:
            found.append(word)
    return found


def read_address(root, language):
    """po/address.tsv: language, the child's form and the parent's, each with
    its register ("du (informal)", "-" where the language has no such forms),
    then the language's formal forms and its informal ones, comma-separated."""
    with open(os.path.join(root, "po", "address.tsv"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            cells = line.rstrip("\n").split("\t")
            if cells[0] == language:
                if len(cells) != 5:
                    sys.exit(f"po/address.tsv: the row for {language} has {len(cells)} cells, not 5")
                forms = {"formal": [w.strip() for w in cells[3].split(",") if w.strip()],
                         "informal": [w.strip() for w in cells[4].split(",") if w.strip()]}
                register = {who: (re.search(r"\((formal|informal)\)", cell) or [None, None])[1]
                            for who, cell in (("child", cells[1]), ("parent", cells[2]))}
                return register, forms
    return None, None


def read_avoided(root, language):
    """The "Words not to use" table of po/TERMS.md: | language | not | use |."""
    avoided, in_table = [], False
    with open(os.path.join(root, "po", "TERMS.md"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                in_table = "not to use" in line.lower()
            elif in_table and line.startswith("|"):
                cells = [c.strip() for c in line.strip().strip("|").split("|")]
                if len(cells) == 3 and cells[0] == f"`{language}`":
                    avoided.append((cells[1], cells[2]))
    return avoided


def reviewed(root, language):
    with open(os.path.join(root, "po", "REVIEWED"), encoding="utf-8") as f:
        return language in (line.strip() for line in f if not line.startswith("#"))


# What a note may say stays as it is, and where to find that part of the original.
DATE = re.compile(r"\b\d{1,2} [A-Z][a-z]{2} \d{2,4}\b")
URL = re.compile(r"\b(?:https?://\S+?|[\w.+-]+@[\w-]+\.[\w.]+)(?=[.,;:]?(?:\s|$))")
PATH = re.compile(r"[\w.-]+/[\w.-]+\.\w+")
# A name of a person or a firm: capitalised words, not the first of a
# sentence, nor the thing a name owns ("Ossiby's Arithmetic Game").
NAME = re.compile(r"(?<!'s )(?<![.!?:] )(?<!\n)\b[A-Z][a-z]+(?: [A-Z][a-z]+)+")


def fixed_parts(subject, original):
    """The parts of the original a note's subject names: "\"qErr\" and
    \"Oxlarn\"", "zoom and ossiby/ossiby.ini", "the name Nubra", or "the
    key and the file name" found by their kind (the message for the page
    address has no file name to keep)."""
    parts = []
    for piece in re.split(r",? and |, ", subject):
        piece = piece.strip()
        quoted = re.findall(r'"([^"]+)"', piece)
        kind = re.fullmatch(r"the (names?|date|address(?:es)?|file name|key)(?: (.+))?", piece)
        if quoted:
            parts += quoted
        elif not kind:
            parts.append(piece)
        elif kind.group(2):
            parts.append(kind.group(2))
        else:
            found = {"date": DATE.findall(original), "address": URL.findall(original),
                     "file name": PATH.findall(original),
                     "key": re.findall(r"\((\w+) in ", original)[:1],
                     "name": [m.group() for m in NAME.finditer(original) if m.start()]}
            singular = {"names": "name", "addresses": "address"}.get(kind.group(1), kind.group(1))
            parts += found[singular]
    return parts


STAYS = re.compile(r"([^;:.]*?)\s+stays? as (?:it is|they are)")
PLACEHOLDER = re.compile(r"%(?:\d+|[sd])")
ACCELERATOR = re.compile(r"&(?=\w)")


def check(root, language, path):
    fails = []
    header, entries = read_catalogue(path)
    awaits = not reviewed(root, language)
    has_note = REVIEW_NOTE in " ".join(line.lstrip("# ") for line in header)
    if awaits and not has_note:
        fails.append(f'the header lacks the note "... {REVIEW_NOTE}" (po/REVIEWED does not list {language})')
    if not awaits and has_note:
        fails.append(f"the header still says it awaits review, but po/REVIEWED lists {language}")

    forms_for, forms = read_address(root, language)
    if forms_for is None:
        fails.append(f"po/address.tsv has no row for {language}")
    avoided = read_avoided(root, language)
    if not avoided and language in ("de", "fr", "es", "it", "pt_BR", "nl", "pl", "tr"):
        fails.append(f"po/TERMS.md names no words for {language} not to use")

    for e in entries:
        original, plural = e["msgid"], e.get("msgid_plural", e["msgid"])
        where = repr(original[:50])
        for n, text in enumerate(e["msgstr"]):
            source = plural if n else original
            # Placeholders, the accelerator and the blanks around the text.
            if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(source)):
                fails.append(f"{where}: placeholders {PLACEHOLDER.findall(source)} became {PLACEHOLDER.findall(text)}")
            if len(ACCELERATOR.findall(text)) != len(ACCELERATOR.findall(source)):
                fails.append(f'{where}: the "&" of the accelerator is not kept once in {text!r}')
            lead, trail = re.match(r"\s*", source).group(), re.search(r"\s*$", source).group()
            if not text.startswith(lead) or text[len(lead):len(lead) + 1].isspace() or \
               not text.endswith(trail) or text[:len(text) - len(trail)][-1:].isspace():
                fails.append(f"{where}: the blanks at its ends are not kept in {text!r}")
            # What the note says stays as it is.
            for subject in STAYS.findall(e["note"]):
                for part in fixed_parts(subject.strip(), source):
                    if part not in text:
                        fails.append(f"{where}: its note says {part!r} stays as it is, the translation is {text!r}")
            # The form of address for who reads it.
            if forms_for:
                who = audience(e)
                register = forms_for[who]
                other = {"formal": "informal", "informal": "formal"}.get(register)
                for form in forms.get(other, []) if other else []:
                    for word in form_matches(form, text):
                        fails.append(f"{where}: a {who}'s text speaks {other}ly ({word!r}); "
                                     f"po/address.tsv gives the {who} the {register} form")
            for word, use in avoided:
                if form_matches(word, text):
                    fails.append(f"{where}: {word!r} is a word not to use (po/TERMS.md: {use}) in {text!r}")
            if language == "fr":
                for m in re.finditer(r"[^\s\u00a0\u202f;!?]([;!?])", text):
                    fails.append(f"{where}: before {m.group(1)!r} goes U+202F, not nothing, in {text!r}")
                for m in re.finditer(r"([ \u00a0\u202f])([;!?:%])", text):
                    mark = m.group(2)
                    if mark == "%" and re.match(r"[0-9a-z]", text[m.end():m.end() + 1]):
                        continue  # a placeholder, "de %2"
                    want = NNBSP if mark in ";!?" else NBSP
                    if m.group(1) != want:
                        fails.append(f"{where}: before {mark!r} goes U+{ord(want):04X}, not "
                                     f"U+{ord(m.group(1)):04X}, in {text!r}")
            if language == "es":
                open_questions = 0
                for ch in text:
                    if ch == "¿":
                        open_questions += 1
                    elif ch == "?":
                        if not open_questions:
                            fails.append(f"{where}: a question without its opening ¿ in {text!r}")
                        open_questions = max(0, open_questions - 1)
                if open_questions:
                    fails.append(f"{where}: a ¿ whose question does not end in this text: {text!r}")
    return fails


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    root, language = sys.argv[1], sys.argv[2]
    path = sys.argv[3] if len(sys.argv) == 4 else os.path.join(root, "po", language + ".po")
    fails = check(root, language, path)
    for fail in fails:
        print(f"FAIL: {language}: {fail}")
    sys.exit(1 if fails else 0)


if __name__ == "__main__":
    main()
