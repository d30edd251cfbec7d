"""The tool's HTML Help end to end, with the shipped HTML Help configuration: every link
lands (read with a real HTML parser), every page is valid HTML5 (the Nu HTML Checker, from
npm), the help compiler chmcmd compiles the example and extract_chmLib unpacks the same
files from the .chm, a headless browser shows the contents page and a class page and, driven
by playwright-core (from npm), opens the member whose name is typed into the search box, and
odd input leaves the HTML well formed.

    python3 htmlhelp_test.py --tool EXE --source DIR --artifacts DIR --node-modules DIR [TEST ...]

Exits 0 when the tests pass, 1 when one fails, and 77 when every test that ran was skipped
(a program it needs is not installed), which CTest reports as skipped.
"""

import argparse
import glob
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import htmlcheck  # noqa: E402

ARGS = None


class ToolFolder:
    """A folder with the executable, the HTML Help configuration beside it as it is
    shipped, and the example units in examples/, with examples/out/ for the output."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix='tolmar-html-')
        self.tool = os.path.join(self.root, 'tolmar')
        shutil.copy(ARGS.tool, self.tool)
        shutil.copytree(os.path.join(ARGS.source, 'config', 'htmlhelp'), os.path.join(self.root, 'htmlhelp'))
        self.examples = os.path.join(self.root, 'examples')
        os.mkdir(self.examples)
        for name in os.listdir(os.path.join(ARGS.source, 'examples')):
            if name.lower().endswith(('.pas', '.inc')):
                shutil.copy(os.path.join(ARGS.source, 'examples', name), self.examples)
        self.out = os.path.join(self.examples, 'out')
        os.mkdir(self.out)

    def add_golden_units(self):
        golden = os.path.join(ARGS.source, 'tests', 'writer', 'fixtures', 'golden')
        for name in ('Lists.pas', 'Sorted.pas', 'listtypes.inc'):
            shutil.copy(os.path.join(golden, name), self.examples)

    def run(self, *switches):
        """Runs the tool in examples/ with the HTML Help configuration; returns the status
        and the console output."""
        done = subprocess.run([self.tool, '\\xhtmlhelp\\tolmar.ini'] + list(switches), cwd=self.examples,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
        return done.returncode, done.stdout.decode('windows-1252')

    def read(self, name):
        with open(os.path.join(self.out, name), 'rb') as f:
            return f.read().decode('windows-1252')

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)


def needs(program):
    path = shutil.which(program)
    if not path:
        raise unittest.SkipTest(program + ' is not installed')
    return path


def needs_module(package, inner):
    """The file inner of the npm package in the test tools' folder (.ci/web-tools installs
    them there)."""
    path = os.path.join(ARGS.node_modules, package, inner)
    if not os.path.exists(path):
        raise unittest.SkipTest('%s is not installed in %s (.ci/web-tools installs it)' % (package, ARGS.node_modules))
    return path


def html5_errors(*folders):
    """Every error that the HTML5 checker finds in the pages and stylesheets of the folders,
    one line each, with the page's name; and the number of pages it read."""
    jar = needs_module('vnu-jar', os.path.join('build', 'dist', 'vnu.jar'))
    java = needs('java')
    pages = sum(1 for folder in folders for name in os.listdir(folder) if name.endswith('.html'))
    done = subprocess.run([java, '-jar', jar, '--errors-only', '--skip-non-html', '--also-check-css', '--no-langdetect']
                          + list(folders), stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=240)
    errors = done.stdout.decode('utf-8', 'replace').splitlines()
    # The checker's status and its report go together: no errors and 0, or errors and 1.
    assert (done.returncode == 0) == (errors == []), (done.returncode, errors[:20])
    return errors, pages


class HtmlHelpTest(unittest.TestCase):
    def setUp(self):
        self.folder = ToolFolder()
        self.addCleanup(self.folder.remove)

    def build_example(self, *more):
        status, console = self.folder.run('\\uGeometry.pas', '\\uShapes.pas', *more, '\\hout\\DEMO', '\\v0')
        self.assertEqual(status, 0, console)
        self.assertNotIn('Unable to', console)
        return console

    def test_every_link_lands(self):
        self.folder.add_golden_units()
        # A generic type declared again with other type parameters: its topics and lists
        # carry the number of the declaration in their ids.
        with open(os.path.join(self.folder.examples, 'Gen.pas'), 'w', newline='\r\n') as f:
            f.write('{$MODE DELPHI}\nunit Gen;\ninterface\ntype\n'
                    '  TPair = class\n    procedure Clear;\n  end;\n'
                    '  TPair<K> = class\n    procedure Clear;\n    property Key: K read FKey;\n  end;\n'
                    '  TPair<K, V> = class(TPair<K>)\n    procedure Clear; overload;\n'
                    '    procedure Clear(X: Integer); overload;\n  end;\nimplementation\nend.\n')
        self.build_example('\\uShapeLists.pas', '\\uVectors.pas', '\\uSorted.pas', '\\uLists.pas', '\\uGen.pas', '\\s0')
        problems, links = htmlcheck.check_folder(self.folder.out)
        self.assertEqual(problems, [])
        self.assertGreater(links, 500)
        # Each type has a page of its own, named by its jump name, with its list and
        # member topics.
        for page, id in (('Gen-TPair.2.html', 'Type_Gen_TPair.2'), ('Gen-TPair.3.html', 'Methods_Gen_TPair.3'),
                         ('Gen-TPair.3.html', 'Method_Gen_TPair.3_Clear.2'),
                         ('Gen-TPair.2.html', 'Property_Gen_TPair.2_Key')):
            self.assertIn('id="' + id + '"', self.folder.read(page))
        self.assertNotIn('id="Type_', self.folder.read('Gen.html'))
        self.assertIn('<title>TPair&lt;K&gt; class - Gen - DEMO</title>', self.folder.read('Gen-TPair.2.html'))
        # Each page: its language, one h1 and that first, no heading level skipped.
        for name in os.listdir(self.folder.out):
            if not name.endswith('.html'):
                continue
            text = self.folder.read(name)
            self.assertIn('<html lang="en">', text, name)
            levels = [int(level) for level in re.findall(r'<h([1-6])[ >]', text)]
            self.assertEqual(levels.count(1), 1, name)
            self.assertEqual(levels[0], 1, name)
            for before, after in zip(levels, levels[1:]):
                self.assertLessEqual(after, before + 1, name)
        ids = ''.join(self.folder.read(n) for n in os.listdir(self.folder.out) if n.endswith('.html'))
        for kind in ('Contents', 'Unit_', 'Type_', 'Constant_', 'Variable_', 'Method_', 'Property_', 'Properties_',
                     'Methods_', 'Events_'):
            self.assertIn('id="' + kind, ids)

    def test_link_checker_finds_what_is_wrong(self):
        # The checker itself, on a folder with one fault of each kind.
        bad = os.path.join(self.folder.root, 'bad')
        os.mkdir(bad)
        with open(os.path.join(bad, 'x.html'), 'w') as f:
            f.write('<html><body><div id="a b"><b>x</div><p id="ok"><a href="gone.html">m</a>'
                    '<a href="#nope">n</a><a href="x.html#ok">y</a></p></span><div id="ok"></div>\n'
                    '<ul><li>a<li>b</ul></body></html>\n')
        with open(os.path.join(bad, 'x.hhp'), 'w') as f:
            f.write('[OPTIONS]\nContents file=x.hhc\n[FILES]\nx.html\n')
        problems, links = htmlcheck.check_folder(bad)
        self.assertEqual(links, 3)
        expected = ["id 'a b' holds", '<b> is not closed', '</span> closes no open element', "id 'ok' given twice",
                    "'gone.html' names a file", "'#nope' names an id", 'x.hhp names x.hhc']
        self.assertEqual(len(problems), len(expected), problems)
        for text, problem in zip(expected, problems):
            self.assertIn(text, problem)

    def test_odd_input_stays_well_formed(self):
        # A file name that is no id, and descriptions and values with every character that
        # HTML gives a meaning of its own.
        with open(os.path.join(self.folder.examples, 'Odd Unit&.pas'), 'w', newline='\r\n') as f:
            f.write('unit Odd;\ninterface\nconst\n'
                    '  { Compares a << b and b >> c, x & y, "quoted" <P>and <BR>more<TAB>text. }\n'
                    "  Markup = '<script>alert(\"&\")</script>';\n"
                    'type\n'
                    '  { A record: <B>bold</B> is no tag here. }\n'
                    "  TRec = record\n    Name: string[10];\n    Tag: array[0..1] of Char;\n  end;\n"
                    '  { Its < and > swallow the text between. }\n'
                    '  TSet = set of Char;\n'
                    'implementation\nend.\n')
        # Text beyond ASCII, in Windows-1252 as the tool reads it.
        with open(os.path.join(self.folder.examples, 'Accents.pas'), 'wb') as f:
            f.write(b'unit Accents;\r\ninterface\r\nconst\r\n  { Caf\xe9 \x93quoted\x94 \x80\xa0\x81. }\r\n'
                    b"  Name = 'M\xfcller';\r\n"
                    # Overloads are named with their parameters, default values too.
                    b"procedure Greet(const S: string = '\xe9t\xe9'); overload;\r\n"
                    b'procedure Greet(I: Integer); overload;\r\nimplementation\r\nend.\r\n')
        status, console = self.folder.run('\\uOdd Unit&.pas', '\\uGeometry.pas', '\\uAccents.pas', '\\hout\\ODD', '\\v0')
        self.assertEqual(status, 0, console)
        problems, _ = htmlcheck.check_folder(self.folder.out)
        self.assertEqual(problems, [])
        page = ''.join(self.folder.read(n) for n in ('ODD_UNIT_.html', 'ODD_UNIT_-TRec.html', 'ODD_UNIT_-TSet.html'))
        self.assertIn('id="Unit_ODD_UNIT_"', page)
        self.assertIn("'&lt;script&gt;alert(&quot;&amp;&quot;)&lt;/script&gt;';", page)
        self.assertIn('Compares a &lt; b and b &gt; c, x &amp; y, &quot;quoted&quot; <p>and <br>more'
                      '<span class="tab"></span>text.', page)
        self.assertIn('A record: bold is no tag here.', page)
        self.assertIn('Its  swallow the text between.', page)
        # The only script elements are the two of the Footer, which load the tool's files;
        # the search data holds every string of the units escaped, so none ends a string,
        # the script, or becomes markup.
        self.assertEqual(page.count('<script'), 3 * 2)
        self.assertEqual(page.count('<script src="index-data.js"></script>'), 3)
        data = self.folder.read('index-data.js')
        self.assertIn('"Markup"', data)
        body = data[data.index('window.TolmarTopics'):]
        for character in '<>&\'':
            self.assertNotIn(character, body)
        self.assertIn('x \\u0026 y, \\u0022quoted\\u0022', body)
        # Every page, and the contents and index, is ASCII, which reads the same in UTF-8,
        # the encoding that the pages declare: each character beyond it a reference.
        for name in os.listdir(self.folder.out):
            if name.endswith(('.html', '.hhc', '.hhk')):
                with open(os.path.join(self.folder.out, name), 'rb') as f:
                    self.assertTrue(f.read().isascii(), name)
        accents = self.folder.read('Accents.html')
        self.assertIn('Caf&#x00E9; &#x201C;quoted&#x201D; &#x20AC;&#x00A0;&#xFFFD;.', accents)
        self.assertIn("Name = 'M&#x00FC;ller';", accents)
        self.assertIn("Greet(const S: string = '&#x00E9;t&#x00E9;')", self.folder.read('index-identifiers.html'))
        self.assertIn('<meta charset="utf-8">', accents)

    def test_operator_names_and_the_output_name_are_escaped(self):
        # Operators named by symbols HTML gives a meaning, and an output name with them: the
        # pages, the contents and the index stay well formed, and chmcmd reads them.
        with open(os.path.join(self.folder.examples, 'Ops.pas'), 'w', newline='\r\n') as f:
            f.write('unit Ops;\n{$mode objfpc}\ninterface\ntype\n'
                    '  TVec = record\n    X: Integer;\n'
                    '    class operator <> (const A, B: TVec): Boolean;\n  end;\n'
                    '{ Less. }\noperator < (a, b: TVec) r: Boolean;\n'
                    '{ More. }\noperator > (a, b: TVec) r: Boolean;\n'
                    'implementation\nend.\n')
        status, console = self.folder.run('\\uOps.pas', '\\hout\\A&B"<X>', '\\v0')
        self.assertEqual(status, 0, console)
        problems, _ = htmlcheck.check_folder(self.folder.out)
        self.assertEqual(problems, [])
        page = self.folder.read('Ops.html') + self.folder.read('Ops-TVec.html')
        self.assertIn('<h2 class="title">operator &lt;</h2>', page)
        # "class" is a reserved word, which the shipped Keyword template marks.
        self.assertIn('<span class="kw">class</span> operator &lt;&gt;(', page)
        self.assertIn('href="A&amp;B&quot;&lt;X&gt;.css"', page)
        self.assertIn('href="A&amp;B&quot;&lt;X&gt;.css"', self.folder.read('index.html'))
        for name in ('Ops.html', 'Ops-TVec.html', 'A&B"<X>.hhc', 'A&B"<X>.hhk'):
            text = self.folder.read(name)
            self.assertNotIn('operator <', text, name)
            self.assertNotIn('operator >', text, name)
        # The project file is no HTML: it names the files as they are on disk.
        self.assertIn('\r\nA&B"<X>.css\r\n', self.folder.read('A&B"<X>.hhp'))
        chmcmd = needs('chmcmd')
        done = subprocess.run([chmcmd, 'A&B"<X>.hhp'], cwd=self.folder.out, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, timeout=120)
        log = done.stdout.decode('latin-1')
        self.assertEqual(done.returncode, 0, log)
        self.assertNotIn('Error', log)
        self.assertTrue(os.path.exists(os.path.join(self.folder.out, 'A&B"<X>.chm')), log)

    def test_chmcmd_compiles_a_keyword_with_400_topics(self):
        # chmcmd crashes or never ends on an index keyword whose targets do not fit one
        # block of the compiled index: 400 classes with a Create, and one class with 400.
        chmcmd = needs('chmcmd')
        with open(os.path.join(self.folder.examples, 'Many.pas'), 'w', newline='\r\n') as f:
            f.write('{$MODE DELPHI}\nunit Many;\ninterface\ntype\n')
            for i in range(400):
                f.write('  TC%d = class\n    constructor Create;\n  end;\n' % i)
            f.write('  TBig = class\n')
            for i in range(400):
                f.write('    constructor Create(A%d: Integer); overload;\n' % i)
            f.write('  end;\nimplementation\nend.\n')
        status, console = self.folder.run('\\uMany.pas', '\\hout\\MANY', '\\v0')
        self.assertEqual(status, 0, console)
        problems, _ = htmlcheck.check_folder(self.folder.out)
        self.assertEqual(problems, [])
        index = self.folder.read('MANY.hhk')
        self.assertIn('value="Create (TC399)"', index)
        self.assertIn('value="Create (TBig, 2)"', index)
        done = subprocess.run([chmcmd, 'MANY.hhp'], cwd=self.folder.out, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, timeout=120)
        log = done.stdout.decode('latin-1')
        self.assertEqual(done.returncode, 0, log)
        self.assertGreater(os.path.getsize(os.path.join(self.folder.out, 'MANY.chm')), 10000, log)

    def build_whole_example(self):
        units = sorted(n for n in os.listdir(self.folder.examples) if n.lower().endswith('.pas'))
        self.build_example(*['\\u' + n for n in units if n not in ('Geometry.pas', 'Shapes.pas')], '\\s0')

    def test_every_page_of_the_example_is_valid_html5(self):
        # Every unit of the example, private members too, so that every template that the
        # example fills is checked.
        self.build_whole_example()
        errors, pages = html5_errors(self.folder.out)
        self.assertFalse(errors, '\n'.join(errors[:40]))
        self.assertIn('Shapes-TCircle.html', os.listdir(self.folder.out))
        print('HTML5 valid: %d pages of the example' % pages)

    def test_every_page_of_a_real_code_base_is_valid_html5(self):
        sources = sorted(glob.glob('/usr/share/fpcsrc/*/packages/fcl-base/src'))
        if not sources:
            raise unittest.SkipTest('the Free Pascal sources (fpc-source) are not installed')
        os.symlink(sources[-1], os.path.join(self.folder.examples, 'fcl'))
        status, console = self.folder.run('\\ifcl\\unix', '\\ufcl\\*.pp', '\\ufcl\\*.pas', '\\s0',
                                          '\\hout\\FCL', '\\v0')
        self.assertEqual(status, 0, console)
        self.assertNotIn('Unable to', console)
        errors, pages = html5_errors(self.folder.out)
        self.assertFalse(errors, '\n'.join(errors[:40]))
        self.assertIn('Contnrs-TFPObjectList.html', os.listdir(self.folder.out))
        print('HTML5 valid: %d pages of fcl-base' % pages)

    def test_the_html5_check_finds_a_broken_template(self):
        # Each template broken once, each into a folder of its own: the checker names the
        # fault on the pages that the template went into, and only there.
        templates = os.path.join(self.folder.root, 'htmlhelp', 'templates')
        cases = [('Header.html', b'<meta charset="utf-8">', b'<meta charset="windows-1252">', 'index.html',
                  'windows-1252'),
                 ('TypePage.html', b'<h1>', b'<h1 id="a" id="b">', 'Shapes-TCircle.html', 'Duplicate attribute'),
                 ('SummaryRow.html', b'<tr>', b'<tr><div>', 'Shapes.html', '\u201cdiv\u201d'),
                 ('Style.css', b'{', b'{ colour: red;', 'DEMO.css', 'colour')]
        folders = []
        for template, good, bad, _, _ in cases:
            path = os.path.join(templates, template)
            with open(path, 'rb') as f:
                text = f.read()
            self.assertIn(good, text, template)
            with open(path, 'wb') as f:
                f.write(text.replace(good, bad, 1))
            self.build_example()
            with open(path, 'wb') as f:
                f.write(text)
            folder = os.path.join(self.folder.root, template)
            os.rename(self.folder.out, folder)
            os.mkdir(self.folder.out)
            folders.append(folder)
        errors, _ = html5_errors(*folders)
        for (template, _, _, page, message), folder in zip(cases, folders):
            found = [e for e in errors if folder + '/' in e]
            self.assertTrue(found, template + ' broken, and nothing found')
            self.assertTrue(any(('/' + page + '"') in e and message in e for e in found), (template, found[:5]))

    def test_templates_go_out_as_written(self):
        # A template with broken HTML: its text reaches the output unchanged.
        page = os.path.join(self.folder.root, 'htmlhelp', 'templates', 'TypePage.html')
        with open(page, 'rb') as f:
            text = f.read()
        with open(page, 'wb') as f:
            f.write(text.replace(b'<h1>##TypeName## type</h1>', b'<h1>##TypeName## <b type</h1><i>& "raw"'))
        self.build_example()
        shapes = self.folder.read('Geometry-TShape.html')
        self.assertIn('<h1>TShape <b type</h1><i>& "raw"\r\n', shapes)
        self.assertIn('</div>\r\n<p class="credit">', shapes)

    def test_chmcmd_compiles_the_example_and_the_chm_holds_its_files(self):
        chmcmd = needs('chmcmd')
        extract = needs('extract_chmLib')
        self.build_example()
        done = subprocess.run([chmcmd, 'DEMO.hhp'], cwd=self.folder.out, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, timeout=120)
        log = done.stdout.decode('latin-1')
        self.assertEqual(done.returncode, 0, log)
        for word in ('Error', 'Warning', 'error', 'warning'):
            self.assertNotIn(word, log)
        unpacked = os.path.join(self.folder.root, 'unpacked')
        done = subprocess.run([extract, os.path.join(self.folder.out, 'DEMO.chm'), unpacked], stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, timeout=120)
        self.assertEqual(done.returncode, 0, done.stdout)
        # The compiler's own files (#SYSTEM, $FIftiMain, ...) aside, the .chm holds what the
        # project names, byte for byte.
        found = set()
        for top, _, files in os.walk(unpacked):
            for name in files:
                relative = os.path.relpath(os.path.join(top, name), unpacked)
                if not relative.startswith(('#', '$', '_#_')):
                    found.add(relative)
        written = {'index.html', 'DEMO.css', 'Geometry.html', 'Shapes.html', 'DEMO.hhc', 'DEMO.hhk'}
        written |= {n for n in os.listdir(self.folder.out) if n.startswith(('Geometry-', 'Shapes-', 'index-'))}
        self.assertIn('Shapes-TCircle.html', written)
        self.assertEqual(found, written)
        for name in written:
            with open(os.path.join(unpacked, name), 'rb') as a, open(os.path.join(self.folder.out, name), 'rb') as b:
                self.assertEqual(a.read(), b.read(), name)

    def test_a_browser_shows_the_contents_and_a_class_page(self):
        browser = shutil.which('chromium') or shutil.which('chromium-browser')
        if not browser:
            raise unittest.SkipTest('chromium is not installed')
        self.build_example()
        os.makedirs(ARGS.artifacts, exist_ok=True)
        # Each page at a phone's width and a desktop's; the search shows its hits for a
        # member's name given in the address, as the box sends it.
        pages = [('contents-page.png', 'index.html', 'Units', '900,600')]
        for width, size in (('375', '375,800'), ('1280', '1280,900')):
            pages += [('class-page-%s.png' % width, 'Shapes-TCircle.html', 'TCircle type', size),
                      ('hierarchy-%s.png' % width, 'index-hierarchy.html', 'TSquare', size),
                      ('index-%s.png' % width, 'index-identifiers.html', 'OnResize', size),
                      ('search-%s.png' % width, 'Shapes-TCircle.html?q=radi', 'class="hit"', size)]
        shots = []
        for shot, page, heading, size in pages:
            url = 'file://' + os.path.join(self.folder.out, page)
            dom = run_browser(browser, ['--dump-dom', url]).decode('utf-8', 'replace')
            self.assertIn(heading, dom)
            path = os.path.join(ARGS.artifacts, shot)
            if os.path.exists(path):
                os.remove(path)
            run_browser(browser, ['--hide-scrollbars', '--window-size=' + size, '--screenshot=' + path, url])
            self.assertTrue(os.path.exists(path), 'no screenshot of ' + page)
            print('Screenshot saved: %s (%s)' % (path, page))
            shots.append(png_rows(path, 300))
        # Text is drawn in the top of each, and the pages differ.
        for (shot, page, _, _), rows in zip(pages, shots):
            self.assertGreater(ink(rows), 0.004, shot + ' shows next to nothing of ' + page)
        self.assertNotEqual(shots[0], shots[1])
        self.assertNotEqual(shots[5], shots[8])

    def test_the_search_finds_a_member_as_it_is_typed(self):
        browser = shutil.which('chromium') or shutil.which('chromium-browser')
        if not browser:
            raise unittest.SkipTest('chromium is not installed')
        node = needs('node')
        modules = os.path.abspath(os.path.dirname(os.path.dirname(needs_module('playwright-core', 'package.json'))))
        self.build_example()
        # A query typed into the box of a page, key by key, and the hit followed as a reader
        # does: Enter opens the first hit, or a click the hit of the kind named. Then the
        # member's page is shown at its anchor.
        cases = [
            # page, query, follow, first hit (name, kind), shown (file, id, text in it)
            ('Shapes-TCircle.html', 'MoveBy', 'enter', ('MoveBy', 'function of TShape'),
             ('Geometry-TShape.html', 'Method_Geometry_TShape_MoveBy', 'MoveBy(DX, DY: TCoordinate): TShape;')),
            # Namesakes: each listed with its owner, the one clicked opens.
            ('index.html', 'area', {'kind': 'of TRectangle'}, ('Area', 'function of TShape'),
             ('Shapes-TRectangle.html', 'Method_Shapes_TRectangle_Area', 'TRectangle.Area')),
            # Names that start with the query first, then abstracts that hold it.
            ('Geometry.html', 'radius', 'enter', ('Radius', 'property of TCircle'),
             ('Shapes-TCircle.html', 'Property_Shapes_TCircle_Radius', 'Radius')),
            # A hit on the page itself moves to its anchor.
            ('Shapes-TSquare.html', 'SetSide', {'kind': 'of TSquare'}, ('SetSide', 'procedure of TSquare'),
             ('Shapes-TSquare.html', 'Method_Shapes_TSquare_SetSide', 'SetSide(Side: TCoordinate);')),
            # Nothing found: Enter sends the query to the index page, which searches it again.
            ('Geometry.html', 'zzqq', 'enter', ('Nothing found', ''), ('index-identifiers.html', None, None)),
        ]
        request = {'modules': modules, 'browser': browser, 'sandbox': not (hasattr(os, 'geteuid') and os.geteuid() == 0),
                   'cases': [{'page': 'file://' + os.path.join(self.folder.out, page), 'query': query, 'follow': follow}
                             for page, query, follow, _, _ in cases]}
        done = subprocess.run([node, os.path.join(ARGS.source, 'tests', 'htmlhelp', 'typed_search.js')],
                              input=json.dumps(request).encode(), stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              timeout=180)
        self.assertEqual(done.returncode, 0, done.stderr.decode('utf-8', 'replace'))
        answers = json.loads(done.stdout)
        self.assertEqual(len(answers), len(cases))
        for (page, query, follow, first, shown), answer in zip(cases, answers):
            what = '%s typed on %s' % (query, page)
            hits = answer['hits']
            self.assertEqual((hits[0]['name'], hits[0]['kind']), first, what)
            file, id, text = shown
            address = answer['url'][len('file://'):]
            self.assertEqual(os.path.dirname(address), self.folder.out, what)
            if id is None:
                self.assertEqual([h['name'] for h in hits], ['Nothing found'], what)
                self.assertEqual(os.path.basename(address), file + '?q=' + query, what)
                self.assertEqual(answer['landed'], {'query': query, 'hits': ['Nothing found']}, what)
                continue
            self.assertIn(file + '#' + id, [h['href'] for h in hits], what)
            self.assertEqual(os.path.basename(address), file + '#' + id, what)
            target = answer['target']
            self.assertIsNotNone(target, what + ': no element with the id ' + id)
            self.assertTrue(target['matchesTarget'], what)
            self.assertIn(text, target['text'], what)
            # Shown: its top within the window.
            self.assertGreaterEqual(target['top'], 0, what)
            self.assertLess(target['top'], target['height'], what)
            print('Typed search: %r on %s, %s: %s#%s' % (query, page, 'Enter' if follow == 'enter' else 'click',
                                                        file, id))
        names = [h['name'] for h in answers[2]['hits']]
        # An abstract holds the word too: UnitRadius's.
        self.assertIn('UnitRadius', names)
        self.assertEqual([h['kind'] for h in answers[1]['hits']],
                         ['function of TShape', 'function of TCircle', 'function of TRectangle'])

    def test_the_sidebar_marks_the_page_and_the_search_needs_no_script(self):
        browser = shutil.which('chromium') or shutil.which('chromium-browser')
        if not browser:
            raise unittest.SkipTest('chromium is not installed')
        self.build_example()
        # The sidebar: the units, and below the page's unit and type their entries, the
        # page's own marked.
        url = 'file://' + os.path.join(self.folder.out, 'Shapes-TCircle.html')
        dom = run_browser(browser, ['--dump-dom', url]).decode('utf-8', 'replace')
        tree = dom[dom.index('id="tree"'):dom.index('</details>')]
        self.assertIn('<a href="Shapes-TCircle.html#Type_Shapes_TCircle" aria-current="page">TCircle</a>', tree)
        self.assertIn('href="Shapes-TCircle.html#Property_Shapes_TCircle_Radius"', tree)
        self.assertIn('href="Geometry.html#Unit_Geometry"', tree)
        self.assertNotIn('Property_Geometry_TShape', tree)
        # Without scripts the page is as written: the box is a form that leads to the index
        # page, and the list of hits stays hidden.
        page = self.folder.read('Shapes-TCircle.html')
        self.assertIn('<form class="search" action="index-identifiers.html"', page)
        self.assertIn('<ul id="hits" hidden></ul>', page)


def run_browser(browser, arguments):
    """Runs the headless browser with a profile of its own; returns its standard output."""
    profile = tempfile.mkdtemp(prefix='tolmar-browser-')
    try:
        command = [browser, '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                   '--disable-background-networking', '--disable-component-update', '--disable-sync',
                   '--user-data-dir=' + profile]
        if hasattr(os, 'geteuid') and os.geteuid() == 0:
            command.append('--no-sandbox')
        done = subprocess.run(command + arguments, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=120)
        return done.stdout
    finally:
        shutil.rmtree(profile, ignore_errors=True)


def png_rows(path, count):
    """The first count rows of an 8-bit RGB or RGBA PNG, each as a list of (r, g, b)."""
    with open(path, 'rb') as f:
        data = f.read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', path
    pos, idat = 8, b''
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
        elif kind == b'IDAT':
            idat += body
    assert depth == 8 and colour in (2, 6), (depth, colour)
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(min(count, height)):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = previous[x]
            c = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[i:i + 3]) for i in range(0, stride, channels)])
        previous = line
    return rows


def ink(rows):
    """The share of pixels that are not near white."""
    pixels = [p for row in rows for p in row]
    return sum(1 for p in pixels if min(p) < 200) / max(1, len(pixels))


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument('--tool', required=True)
    parser.add_argument('--source', required=True)
    parser.add_argument('--artifacts', required=True)
    parser.add_argument('--node-modules', required=True, help='the folder of the npm packages the tests use')
    parser.add_argument('tests', nargs='*')
    ARGS = parser.parse_args()
    loader = unittest.TestLoader()
    if ARGS.tests:
        suite = unittest.TestSuite(loader.loadTestsFromName(name, sys.modules[__name__]) for name in ARGS.tests)
    else:
        suite = loader.loadTestsFromTestCase(HtmlHelpTest)
    result = unittest.TextTestRunner(verbosity=2, stream=sys.stdout).run(suite)
    if not result.wasSuccessful():
        return 1
    return 77 if result.skipped and len(result.skipped) == result.testsRun else 0


if __name__ == '__main__':
    sys.exit(main())
