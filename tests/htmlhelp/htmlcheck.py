"""Reads the HTML Help that the tool wrote into a folder with a real HTML parser and
reports what is wrong with it: a link (href, or a Local of the contents and index) that
names a file that is not there or an id that file lacks, a file named by the project file
that is missing, an id given twice in one file or made of other characters than the jump
ids' (letters, digits, "_" and "."), and markup that is not well formed: an end tag with no
element open, or an element left open that HTML does not close by itself.

    python3 htmlcheck.py FOLDER      prints each problem, exits 1 when there is one
"""

import os
import re
import sys
import urllib.parse
from html.parser import HTMLParser

# Elements without content, and those whose end tag HTML lets the writer leave out.
VOID = {'area', 'base', 'br', 'col', 'embed', 'hr', 'img', 'input', 'link', 'meta', 'param', 'source', 'track', 'wbr'}
OPTIONAL_END = {'html', 'head', 'body', 'p', 'li', 'dt', 'dd', 'tr', 'td', 'th', 'tbody', 'thead', 'option'}
# A start tag of these closes an open paragraph.
CLOSES_P = {'address', 'article', 'aside', 'blockquote', 'div', 'dl', 'fieldset', 'footer', 'form', 'h1', 'h2', 'h3',
            'h4', 'h5', 'h6', 'header', 'hr', 'menu', 'nav', 'ol', 'p', 'pre', 'section', 'table', 'ul'}
JUMP_ID = re.compile(r'^[A-Za-z0-9_.]+$')
PAGE_EXTENSIONS = ('.html', '.htm', '.hhc', '.hhk')


class Page(HTMLParser):
    """One file: its ids, its links with their lines, and the faults of its markup."""

    def __init__(self, name):
        super().__init__(convert_charrefs=True)
        self.name = name
        self.ids = {}
        self.links = []
        self.problems = []
        self.stack = []

    def problem(self, text):
        self.problems.append('%s:%d: %s' % (self.name, self.getpos()[0], text))

    def take_attributes(self, tag, attrs):
        values = dict(attrs)
        if 'id' in values:
            ident = values['id'] or ''
            if ident in self.ids:
                self.problem('id %r given twice' % ident)
            self.ids[ident] = self.getpos()[0]
            if not JUMP_ID.match(ident):
                self.problem('id %r holds characters a jump id cannot' % ident)
        if tag in ('a', 'link') and values.get('href') is not None:
            self.links.append((values['href'], self.getpos()[0]))
        if tag == 'param' and (values.get('name') or '').lower() == 'local':
            self.links.append((values.get('value') or '', self.getpos()[0]))

    def close_implied(self, upto):
        """Pops the elements above index upto; each must be one HTML closes by itself."""
        while len(self.stack) > upto:
            tag = self.stack.pop()
            if tag not in OPTIONAL_END:
                self.problem('<%s> is not closed' % tag)

    def handle_starttag(self, tag, attrs):
        self.take_attributes(tag, attrs)
        if tag in CLOSES_P and 'p' in self.stack:
            self.close_implied(len(self.stack) - 1 - self.stack[::-1].index('p'))
        if tag == 'li':
            lists = [i for i, t in enumerate(self.stack) if t in ('ul', 'ol')]
            items = [i for i, t in enumerate(self.stack) if t == 'li']
            if items and (not lists or items[-1] > lists[-1]):
                self.close_implied(items[-1])
        if tag in ('tr', 'td', 'th'):
            same = [i for i, t in enumerate(self.stack) if t == tag]
            tables = [i for i, t in enumerate(self.stack) if t == 'table']
            if same and (not tables or same[-1] > tables[-1]):
                self.close_implied(same[-1])
        if tag not in VOID:
            self.stack.append(tag)

    def handle_startendtag(self, tag, attrs):
        self.take_attributes(tag, attrs)

    def handle_endtag(self, tag):
        if tag in VOID:
            self.problem('</%s> closes an element that has no content' % tag)
            return
        if tag not in self.stack:
            self.problem('</%s> closes no open element' % tag)
            return
        self.close_implied(len(self.stack) - self.stack[::-1].index(tag))
        self.stack.pop()

    def finish(self):
        self.close()
        self.close_implied(0)


def read_page(folder, name):
    page = Page(name)
    with open(os.path.join(folder, name), encoding='windows-1252', errors='replace', newline='') as f:
        page.feed(f.read())
    page.finish()
    return page


def project_files(folder):
    """The files that the project files (.hhp) of the folder name."""
    names = []
    for hhp in sorted(n for n in os.listdir(folder) if n.lower().endswith('.hhp')):
        section = ''
        with open(os.path.join(folder, hhp), encoding='windows-1252') as f:
            for line in f.read().splitlines():
                line = line.strip()
                if line.startswith('[') and line.endswith(']'):
                    section = line[1:-1].upper()
                elif section == 'FILES' and line:
                    names.append((hhp, line))
                elif section == 'OPTIONS' and '=' in line:
                    key, value = (part.strip() for part in line.split('=', 1))
                    if key.lower() in ('contents file', 'index file', 'default topic') and value:
                        names.append((hhp, value))
    return names


def check_folder(folder):
    """Every problem of the HTML Help in folder, and the number of links looked at."""
    names = sorted(n for n in os.listdir(folder) if n.lower().endswith(PAGE_EXTENSIONS))
    pages = {name: read_page(folder, name) for name in names}
    problems = [p for page in pages.values() for p in page.problems]
    present = set(os.listdir(folder))
    links = 0
    for page in pages.values():
        for href, line in page.links:
            links += 1
            target = urllib.parse.urlsplit(href)
            if target.scheme or target.netloc:
                continue
            path = urllib.parse.unquote(target.path) or page.name
            fragment = urllib.parse.unquote(target.fragment)
            where = '%s:%d: link %r' % (page.name, line, href)
            if path not in present:
                problems.append(where + ' names a file that is not there')
            elif fragment and (path not in pages or fragment not in pages[path].ids):
                problems.append(where + ' names an id that %s lacks' % path)
    for hhp, name in project_files(folder):
        if name not in present:
            problems.append('%s names %s, which is not there' % (hhp, name))
    return problems, links


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip())
        return 2
    problems, links = check_folder(argv[1])
    for p in problems:
        print(p)
    print('%d links, %d problems' % (links, len(problems)))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
