#!/usr/bin/env python3
"""Build a pseudo translation of every text marked in the sources: each text
shows between the markers "\u27e6" and "\u27e7" (placeholders and accelerators
kept), so that a window shown through it tells the marked texts from the ones
that never pass through the translator.

  ts-pseudo.py SOURCE_ROOT OUT.qm [LUPDATE [LRELEASE]]

Beside OUT.qm it writes OUT.qm.sources: every marked source text, one a
line (line breaks written as \\n).
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

OPEN, CLOSE = '\u27e6', '\u27e7'


def sources(root):
    found = []
    for dirpath, _, files in os.walk(os.path.join(root, 'src')):
        for name in files:
            if name.endswith(('.cpp', '.h', '.ui')):
                path = os.path.join(dirpath, name)
                if not path.endswith(os.path.join('app', 'main.cpp')):
                    found.append(path)
    return sorted(found)


def fill(ts_path, sources_out):
    tree = ET.parse(ts_path)
    seen = set()
    for msg in tree.getroot().iter('message'):
        source = msg.findtext('source') or ''
        seen.add(source)
        tr = msg.find('translation')
        if tr is None:
            tr = ET.SubElement(msg, 'translation')
        tr.attrib.pop('type', None)
        if msg.get('numerus') == 'yes':
            forms = tr.findall('numerusform') or [ET.SubElement(tr, 'numerusform')]
            for f in forms:
                f.text = OPEN + source + CLOSE
        else:
            tr.text = OPEN + source + CLOSE
    tree.write(ts_path, encoding='utf-8', xml_declaration=True)
    with open(sources_out, 'w', encoding='utf-8', newline='\n') as f:
        for text in sorted(seen):
            f.write(text.replace('\\', '\\\\').replace('\n', '\\n') + '\n')


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    root, out = argv[1], argv[2]
    lupdate = argv[3] if len(argv) > 3 else 'lupdate'
    lrelease = argv[4] if len(argv) > 4 else 'lrelease'
    with tempfile.TemporaryDirectory() as tmp:
        listing = os.path.join(tmp, 'sources.txt')
        with open(listing, 'w', encoding='utf-8') as f:
            f.write('\n'.join(sources(root)) + '\n')
        ts = os.path.join(tmp, 'Beamdesk_pseudo.ts')
        subprocess.run([lupdate, '@' + listing, '-locations', 'none', '-silent', '-ts', ts],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        fill(ts, out + '.sources')
        subprocess.run([lrelease, '-silent', ts, '-qm', out], check=True)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
