#!/usr/bin/env python3
"""Check that the user guide names only captions the program shows.

  check-user-guide.py [GUIDE.html] [FILE.ts] [SRC_DIR]

Every text the guide marks as a caption (an element of class "ui"; a path
such as "Config > Users" counts part by part) must be one of the program's
English texts: a source text of the translation file (the texts of the forms
and of tr()), a string literal of the sources or an untranslated text of a
form (the few names shown untranslated, such as "Found" or the layout
editor's "V"). And it must be shown somewhere: a caption that the sources
have only on controls of a form that the program hides for good (hidden by
its code and never shown again, or inside such a control) is named too.
Shortcut marks ("&") and runs of blanks are ignored on both sides. Without
arguments the guide, the German translation file and src/ of this repository
are read. Each caption not found is printed with its line; the exit status
is 1 when there is one.
"""
import html
import os
import re
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CAPTION = re.compile(r'<(span|td)\s+class="ui"\s*>(.*?)</\1>', re.S)
TAG = re.compile(r'<[^>]*>')
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
PATH_SEPARATOR = '\u203a'  # the guide's "&rsaquo;"


def normalise(text):
    if '<' in text:
        text = TAG.sub(' ', text)
    text = html.unescape(text)
    text = text.replace('&&', '\0')
    text = re.sub(r'&(?=\S)', '', text)
    text = text.replace('\0', '&')
    return ' '.join(text.split())


def translation_sources(path):
    texts = set()
    for msg in ET.parse(path).getroot().iter('message'):
        tr = msg.find('translation')
        if tr is not None and tr.get('type') in ('vanished', 'obsolete'):
            continue
        texts.add(normalise(msg.findtext('source') or ''))
    return texts


def source_literals(src):
    texts = set()
    for path in source_files(src, ('.cpp', '.h')):
        with open(path, encoding='utf-8', errors='replace') as f:
            for literal in LITERAL.findall(f.read()):
                texts.add(normalise(literal.replace('\\"', '"').replace('\\\\', '\\')))
    return texts


# Properties and attributes of a form that a user reads.
SHOWN_PROPERTIES = {'text', 'title', 'toolTip', 'windowTitle', 'placeholderText', 'label'}
UI_HEADER = re.compile(r'#include\s+"ui_(\w+)\.h"')
HIDDEN = re.compile(r'ui->(\w+)->(?:hide\(\)|setVisible\(false\)|setHidden\(true\))')
HIDDEN_IN_LOOP = re.compile(r'for \(QWidget \*(\w+) : \{(.*?)\}\)\s*\1->hide\(\);', re.S)
SHOWN_AGAIN = re.compile(r'ui->(\w+)->(?:show\(\)|setVisible\((?!false\))|setHidden\((?!true\)))')


def source_files(src, endings):
    for folder, _, files in os.walk(src):
        for name in files:
            if name.endswith(endings):
                yield os.path.join(folder, name)


def hidden_for_good(src):
    """{form name: object names its code hides and never shows again}."""
    hidden, shown = {}, {}
    for path in source_files(src, ('.cpp',)):
        with open(path, encoding='utf-8', errors='replace') as f:
            code = f.read()
        for form in UI_HEADER.findall(code):
            names = set(HIDDEN.findall(code))
            for _, listed in HIDDEN_IN_LOOP.findall(code):
                names.update(re.findall(r'ui->(\w+)', listed))
            hidden.setdefault(form, set()).update(names)
            shown.setdefault(form, set()).update(SHOWN_AGAIN.findall(code))
    return {form: names - shown.get(form, set()) for form, names in hidden.items()}


def form_texts(src):
    """(text, hidden, untranslated) for every text a form gives a user to
    read; hidden: its widget or one around it is hidden for good."""
    hidden = hidden_for_good(src)
    for path in source_files(src, ('.ui',)):
        form = os.path.splitext(os.path.basename(path))[0]
        gone = hidden.get(form, set())

        def walk(element, inside_hidden):
            if element.tag in ('widget', 'action'):
                inside_hidden = inside_hidden or element.get('name') in gone
            for child in element:
                if child.tag in ('property', 'attribute') and child.get('name') in SHOWN_PROPERTIES:
                    string = child.find('string')
                    if string is not None and string.text:
                        yield normalise(string.text), inside_hidden, string.get('notr') == 'true'
                elif child.tag in ('widget', 'action', 'layout', 'item'):
                    yield from walk(child, inside_hidden)

        yield from walk(ET.parse(path).getroot(), False)


def guide_captions(path):
    with open(path, encoding='utf-8') as f:
        text = f.read()
    for match in CAPTION.finditer(text):
        line = text.count('\n', 0, match.start()) + 1
        for part in normalise(match.group(2)).split(PATH_SEPARATOR):
            part = part.strip()
            if part:
                yield line, part


def main(argv):
    guide = argv[1] if len(argv) > 1 else os.path.join(ROOT, 'data', 'doc', 'Beamdesk-User-Guide.html')
    ts = argv[2] if len(argv) > 2 else os.path.join(ROOT, 'resources', 'translations', 'Beamdesk_de_DE.ts')
    src = argv[3] if len(argv) > 3 else os.path.join(ROOT, 'src')
    literals = source_literals(src)
    forms = list(form_texts(src))
    shown = literals | {text for text, hidden, _ in forms if not hidden}
    known = translation_sources(ts) | literals | {text for text, _, untranslated in forms if untranslated}
    bad = 0
    for line, caption in guide_captions(guide):
        if caption not in known:
            print('%s:%d: "%s" is no caption of the program' % (guide, line, caption))
            bad += 1
        elif caption not in shown and any(text == caption for text, _, _ in forms):
            print('%s:%d: "%s" is only on controls the program hides' % (guide, line, caption))
            bad += 1
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
