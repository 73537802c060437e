#!/usr/bin/env python3
"""Writes the program's STRINGTABLE from the native language file: every entry whose context
is a number is a resource string with that number."""
import re
import sys


def unquote(literal):
    out, i = [], 0
    escapes = {'n': '\n', 'r': '\r', 't': '\t', '"': '"', '\\': '\\'}
    while i < len(literal):
        c = literal[i]
        if c == '\\' and i + 1 < len(literal):
            out.append(escapes.get(literal[i + 1], literal[i + 1]))
            i += 2
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def entries(path):
    ctxt = msgid = None
    field = None
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.strip()
            m = re.match(r'^(msgctxt|msgid|msgstr)\s+"(.*)"$', line)
            if m:
                field = m.group(1)
                value = unquote(m.group(2))
                if field == 'msgctxt':
                    if ctxt is not None and msgid is not None:
                        yield ctxt, msgid
                    ctxt, msgid = value, None
                elif field == 'msgid':
                    msgid = value
            elif line.startswith('"') and line.endswith('"') and field:
                value = unquote(line[1:-1])
                if field == 'msgctxt':
                    ctxt += value
                elif field == 'msgid':
                    msgid += value
    if ctxt is not None and msgid is not None:
        yield ctxt, msgid


def rc_quote(text):
    text = text.replace('\\', '\\\\').replace('"', '""')
    return text.replace('\r', '\\r').replace('\n', '\\n').replace('\t', '\\t')


def main(source, target):
    rows = sorted((int(c), t) for c, t in entries(source) if c.isdigit())
    with open(target, 'w', encoding='utf-8', newline='\n') as out:
        out.write('STRINGTABLE\nBEGIN\n')
        for number, text in rows:
            out.write(f'  {number}, "{rc_quote(text)}"\n')
        out.write('END\n')


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
