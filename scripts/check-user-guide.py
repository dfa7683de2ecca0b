#!/usr/bin/env python3
"""Check that the user guide names only captions the program has.

  check-user-guide.py [GUIDE.html] [FILE.ts] [SRC_DIR]

Every text the guide marks as a caption (an element of class "ui"; a path
such as "Config > Users" counts part by part) must be one of the program's
English texts: a source text of the translation file (the texts of the forms
and of tr()) or a string literal of the sources (the few names shown
untranslated, such as "Found"). Shortcut marks ("&") and runs of blanks are
ignored on both sides. Without arguments the guide, the German translation
file and src/ of this repository are read. Each caption not found is printed
with its line; the exit status is 1 when there is one.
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
    for folder, _, files in os.walk(src):
        for name in files:
            if not name.endswith(('.cpp', '.h')):
                continue
            with open(os.path.join(folder, name), encoding='utf-8', errors='replace') as f:
                for literal in LITERAL.findall(f.read()):
                    texts.add(normalise(literal.replace('\\"', '"').replace('\\\\', '\\')))
    return texts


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
    known = translation_sources(ts) | source_literals(src)
    missing = [(line, caption) for line, caption in guide_captions(guide) if caption not in known]
    for line, caption in missing:
        print('%s:%d: "%s" is no caption of the program' % (guide, line, caption))
    return 1 if missing else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
