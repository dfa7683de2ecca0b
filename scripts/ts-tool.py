#!/usr/bin/env python3
"""Work on the translation files (Qt Linguist .ts) without Qt Linguist.

  ts-tool.py stats  FILE.ts...            count finished and unfinished messages
  ts-tool.py export FILE.ts [--all]       print the unfinished source texts as a JSON
                                          object {source: ""} (one key per distinct text;
                                          --all: every text, with its current translation)
  ts-tool.py import FILE.ts DICT.json...  fill unfinished messages from {source: translation}
                                          dictionaries; a message whose source has a
                                          non-empty entry becomes finished
  ts-tool.py import --replace FILE.ts DICT.json...
                                          the same, and finished translations are replaced
                                          by the entries too (to mend a wrong one)
  ts-tool.py keys   FILE.ts [N]            print the unfinished source texts as a JSON list,
                                          in chunks of N (default 200) separated by lines
                                          "=== chunk K"; translate a chunk as a JSON list
                                          of the same length, in the same order
  ts-tool.py pair   KEYS.json VALUES.json  print the dictionary {key: value} of two lists of
                                          equal length (refused when the lengths differ)
  ts-tool.py check  FILE.ts...            report finished translations that lose or add a
                                          placeholder (%1 .. %99, %n) or an accelerator (&x)
  ts-tool.py form   FILE.ts...            report files not written the way lupdate writes
                                          them (the build refreshes the files with lupdate,
                                          so any other form shows up as a change after a build)
  ts-tool.py whole  FILE.ts...            report messages without a finished translation
                                          (the program shows them in English)
  ts-tool.py own    WORDS.txt FILE.ts...  report translations that are another language's:
                                          the same text as the English source or as the
                                          translation of the same message in another of the
                                          files, when the two languages differ, unless every
                                          word of it is one WORDS.txt names as shared by them

A dictionary entry may be keyed "Context|source" to give one context its own
translation; the plain source key serves every other context. Numerus messages
take a list of forms (a single text is used for every form). Import refuses a
translation whose placeholders differ from its source's and names it; the file
is rewritten only when every given entry is sound.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HEADER = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
PLACEHOLDER = re.compile(r'%(?:L?\d{1,2}|n)')
ACCEL = re.compile(r'&(?![&\s;#]|[a-zA-Z]+;)')


def load(path):
    return ET.parse(path)


def messages(tree):
    for ctx in tree.getroot().iter('context'):
        name = ctx.findtext('name') or ''
        for msg in ctx.iter('message'):
            yield name, msg


def source_of(msg):
    return msg.findtext('source') or ''


def is_finished(msg):
    tr = msg.find('translation')
    return tr is not None and tr.get('type') not in ('unfinished', 'obsolete', 'vanished')


def forms_of(msg):
    tr = msg.find('translation')
    if tr is None:
        return []
    if msg.get('numerus') == 'yes':
        return [f.text or '' for f in tr.findall('numerusform')]
    return [tr.text or '']


def problems(source, translation):
    found = []
    if sorted(set(PLACEHOLDER.findall(source))) != sorted(set(PLACEHOLDER.findall(translation))):
        found.append('placeholders %s vs %s' % (sorted(set(PLACEHOLDER.findall(source))),
                                                 sorted(set(PLACEHOLDER.findall(translation)))))
    if len(ACCEL.findall(source)) != len(ACCEL.findall(translation)):
        found.append('accelerators differ')
    if translation.strip() == '' and source.strip() != '':
        found.append('empty translation')
    return found


def lconvert():
    # Qt 5's own tool first, as the build and ts-update.sh use it; the one on
    # PATH may be a chooser that picks another Qt.
    tool = '/usr/lib/qt5/bin/lconvert'
    if not os.access(tool, os.X_OK):
        tool = shutil.which('lconvert') or tool
    if not os.access(tool, os.X_OK):
        sys.exit('lconvert (Qt 5 tools) is needed to write translation files')
    return tool


def lupdate_form(path, out):
    # lconvert writes a translation file exactly as lupdate does.
    subprocess.run([lconvert(), '-i', path, '-o', out], check=True)


def write(tree, path):
    body = ET.tostring(tree.getroot(), encoding='unicode')
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write(HEADER + body + '\n')
    lupdate_form(path, path)


def cmd_stats(paths):
    for path in paths:
        done = todo = 0
        for _, msg in messages(load(path)):
            tr = msg.find('translation')
            if tr is not None and tr.get('type') in ('obsolete', 'vanished'):
                continue
            if is_finished(msg):
                done += 1
            else:
                todo += 1
        print('%s: %d finished, %d unfinished' % (path, done, todo))


def cmd_export(path, everything):
    out = {}
    for _, msg in messages(load(path)):
        tr = msg.find('translation')
        if tr is not None and tr.get('type') in ('obsolete', 'vanished'):
            continue
        src = source_of(msg)
        if everything:
            forms = forms_of(msg)
            out[src] = forms if msg.get('numerus') == 'yes' else (forms[0] if forms else '')
        elif not is_finished(msg):
            out.setdefault(src, [] if msg.get('numerus') == 'yes' else '')
    json.dump(out, sys.stdout, ensure_ascii=False, indent=1, sort_keys=True)
    sys.stdout.write('\n')


def cmd_import(path, dict_paths, replace=False):
    table = {}
    for d in dict_paths:
        with open(d, encoding='utf-8') as f:
            table.update(json.load(f))
    tree = load(path)
    errors = []
    filled = 0
    for ctx, msg in messages(tree):
        if is_finished(msg) and not replace:
            continue
        tr = msg.find('translation')
        if tr is not None and tr.get('type') in ('obsolete', 'vanished'):
            continue
        src = source_of(msg)
        value = table.get(ctx + '|' + src, table.get(src))
        if value in (None, '', []):
            continue
        if tr is None:
            tr = ET.SubElement(msg, 'translation')
        if msg.get('numerus') == 'yes':
            forms = value if isinstance(value, list) else [value]
            for bad in (p for form in forms for p in problems(src, form)):
                errors.append('%s | %r: %s' % (ctx, src, bad))
            for old in tr.findall('numerusform'):
                tr.remove(old)
            for form in forms:
                ET.SubElement(tr, 'numerusform').text = form
        else:
            text = value[0] if isinstance(value, list) else value
            for bad in problems(src, text):
                errors.append('%s | %r: %s' % (ctx, src, bad))
            tr.text = text
        tr.attrib.pop('type', None)
        filled += 1
    if errors:
        print('\n'.join(errors), file=sys.stderr)
        print('%s: not written, %d problem(s)' % (path, len(errors)), file=sys.stderr)
        return 1
    write(tree, path)
    print('%s: %d message(s) filled' % (path, filled))
    return 0


def unfinished_sources(path):
    seen = []
    for _, msg in messages(load(path)):
        tr = msg.find('translation')
        if tr is not None and tr.get('type') in ('obsolete', 'vanished'):
            continue
        if not is_finished(msg) and source_of(msg) not in seen:
            seen.append(source_of(msg))
    return sorted(seen)


def cmd_keys(path, size):
    keys = unfinished_sources(path)
    for k in range(0, len(keys), size):
        print('=== chunk %d' % (k // size + 1))
        print(json.dumps(keys[k:k + size], ensure_ascii=False, indent=0))


def cmd_pair(keys_path, values_path):
    with open(keys_path, encoding='utf-8') as f:
        keys = json.load(f)
    with open(values_path, encoding='utf-8') as f:
        values = json.load(f)
    if len(keys) != len(values):
        print('%d keys but %d values' % (len(keys), len(values)), file=sys.stderr)
        return 1
    json.dump(dict(zip(keys, values)), sys.stdout, ensure_ascii=False, indent=1)
    sys.stdout.write('\n')
    return 0


def cmd_check(paths):
    bad = 0
    for path in paths:
        for ctx, msg in messages(load(path)):
            if not is_finished(msg):
                continue
            for form in forms_of(msg):
                for p in problems(source_of(msg), form):
                    print('%s: %s | %r: %s' % (path, ctx, source_of(msg), p))
                    bad += 1
    return 1 if bad else 0


def cmd_form(paths):
    bad = 0
    with tempfile.TemporaryDirectory() as tmp:
        for path in paths:
            out = os.path.join(tmp, os.path.basename(path))
            lupdate_form(path, out)
            with open(path, 'rb') as a, open(out, 'rb') as b:
                if a.read() != b.read():
                    print('%s: not in the form lupdate writes (run scripts/ts-update.sh or '
                          'lconvert -i FILE -o FILE)' % path)
                    bad += 1
    return 1 if bad else 0


def cmd_whole(paths):
    bad = 0
    for path in paths:
        for ctx, msg in messages(load(path)):
            tr = msg.find('translation')
            if tr is not None and tr.get('type') in ('obsolete', 'vanished'):
                continue
            if not is_finished(msg) or not any(form.strip() for form in forms_of(msg)):
                print('%s: %s | %r: not translated' % (path, ctx, source_of(msg)))
                bad += 1
    return 1 if bad else 0


# --- own words ---------------------------------------------------------------
#
# Two languages write some words alike ("Film" in German and French, "Verde"
# in Spanish and Italian, 温度 in Japanese and Chinese), and a name stays a
# name in every language ("Beamdesk", "DisplayPort"). Any other text that a
# file shares with English or with another language's file was copied, not
# translated. The words two languages truly share are listed in a file of
# lines "CODE CODE ...: word word ..." ("*" for every language; "en_US" is
# the English of the source texts); "#" starts a comment.

# The language of a file's code. The Finnish translation keeps the code
# sv_FI, which the stored settings use; the two scripts of Chinese are one
# language and may well spell a term alike.
LANGUAGE_OF_CODE = {'sv_FI': 'fi', 'zh_CN': 'zh', 'zh_TW': 'zh'}
ENGLISH = 'en_US'

HAN = '\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff'
KANA = '\u3040-\u30ff'
HANGUL = '\uac00-\ud7af'
SCRIPT_RUN = re.compile('[%s]+|[%s]+|[%s]+|[^%s%s%s]+' % (HAN, KANA, HANGUL, HAN, KANA, HANGUL))
LETTERS = re.compile(r"[^\W\d_]+")
MARKUP = re.compile(r'<[^>]*>')


def language_of(code):
    return LANGUAGE_OF_CODE.get(code, code.split('_')[0])


def code_of(path):
    root = load(path).getroot()
    return root.get('language') or re.sub(r'^.*?_(\w+_\w+)\.ts$', r'\1', os.path.basename(path))


def words(text):
    """The words of a text that make it one language's: runs of letters of
    one script, without placeholders, markup and shortcut marks; a single
    letter ("X", "H") and an abbreviation in capitals ("HDMI", "OK") are no
    language's own."""
    text = MARKUP.sub(' ', PLACEHOLDER.sub(' ', text)).replace('&&', ' ')
    text = ACCEL.sub('', text)
    found = []
    for run in LETTERS.findall(text):
        for word in SCRIPT_RUN.findall(run):
            if len(word) < 2 or (word.isascii() and word.isupper()):
                continue
            found.append(word)
    return found


SHARED_ENTRY = re.compile(r'"([^"]+)"|(\S+)')


def read_shared_words(path):
    """{word or "quoted name": codes}: a name of several words ("DLP Link")
    is taken out of a text as a whole before its words are looked at."""
    shared = {}
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.split('#', 1)[0].strip()
            if not line:
                continue
            if ':' not in line:
                raise SystemExit('%s:%d: "CODE ...: word ..." expected' % (path, number))
            codes, listed = line.split(':', 1)
            for quoted, word in SHARED_ENTRY.findall(listed):
                shared.setdefault(quoted or word, set()).update(codes.split())
    return shared


def finished_texts(path):
    texts = {}
    for ctx, msg in messages(load(path)):
        if is_finished(msg):
            texts[(ctx, source_of(msg))] = '\n'.join(forms_of(msg))
    return texts


def cmd_own(words_path, paths):
    shared = read_shared_words(words_path)
    names = sorted((entry for entry in shared if not LETTERS.fullmatch(entry)), key=len, reverse=True)

    def alike(entry, a, b):
        codes = shared.get(entry, ())
        return '*' in codes or (a in codes and b in codes)

    def foreign_words(text, a, b):
        for name in names:
            if alike(name, a, b):
                text = text.replace(name, ' ')
        return sorted({w for w in words(text) if not alike(w, a, b)})

    files = [(code_of(p), p, finished_texts(p)) for p in paths]
    bad = 0
    for code, path, texts in files:
        for (ctx, source), text in sorted(texts.items()):
            others = [(ENGLISH, source)] + [(c, t.get((ctx, source))) for c, _, t in files if c != code]
            alike_in, foreign = [], set()
            for other, other_text in others:
                if other_text != text or language_of(other) == language_of(code):
                    continue
                words_not_shared = foreign_words(text, code, other)
                if words_not_shared:
                    alike_in.append(other)
                    foreign.update(words_not_shared)
            if alike_in:
                print('%s: %s | %r: "%s" is the text of %s too (not shared: %s)'
                      % (path, ctx, source, text.replace('\n', '\\n'), ', '.join(alike_in),
                         ', '.join(sorted(foreign))))
                bad += 1
    return 1 if bad else 0


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    cmd, rest = argv[1], argv[2:]
    if cmd == 'stats':
        cmd_stats(rest)
    elif cmd == 'export':
        cmd_export(rest[0], '--all' in rest[1:])
    elif cmd == 'import':
        replace = rest[0] == '--replace'
        if replace:
            rest = rest[1:]
        return cmd_import(rest[0], rest[1:], replace)
    elif cmd == 'keys':
        cmd_keys(rest[0], int(rest[1]) if len(rest) > 1 else 200)
    elif cmd == 'pair':
        return cmd_pair(rest[0], rest[1])
    elif cmd == 'check':
        return cmd_check(rest)
    elif cmd == 'form':
        return cmd_form(rest)
    elif cmd == 'whole':
        return cmd_whole(rest)
    elif cmd == 'own':
        return cmd_own(rest[0], rest[1:])
    else:
        print(__doc__)
        return 2
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
