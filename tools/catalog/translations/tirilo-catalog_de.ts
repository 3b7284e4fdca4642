<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CatalogTool</name>
    <message>
        <source>Usage: tirilo-catalog dump DIR

Prints the data files of DIR as a bird list in the format that &quot;build&quot; reads.
</source>
        <translation>Aufruf: tirilo-catalog dump ORDNER

Gibt die Datendateien von ORDNER als Vogelliste in dem Format aus, das &quot;build&quot; liest.
</translation>
    </message>
    <message>
        <source>Usage: tirilo-catalog check DIR

Checks the data files of DIR: equal record counts, length bytes, level and Umlaut codes, birds of a level
that the answer list would show under the same name, and a picture for every bird at &quot;pics/NAME.jpg&quot; that
the quiz shows in full. A picture that is missing, unreadable, no JPEG, cut short, damaged, too large for
the quiz or larger than its 400 × 400 frame is reported with the reason and how to mend it.
Exit status 0 only when there is no finding.
</source>
        <translation>Aufruf: tirilo-catalog check ORDNER

Prüft die Datendateien von ORDNER: gleiche Zahl der Datensätze, Längenbytes, Level- und Umlaut-Codes, Vögel
eines Levels, die die Antwortliste unter demselben Namen zeigen würde, und für jeden Vogel ein Bild unter
&quot;pics/NAME.jpg&quot;, das das Quiz ganz zeigt. Ein Bild, das fehlt, sich nicht lesen lässt, kein JPEG ist,
abgeschnitten, beschädigt, zu groß für das Quiz oder größer als sein Rahmen von 400 × 400 ist, wird mit dem
Grund gemeldet und damit, wie es sich beheben lässt.
Rückgabewert 0 nur, wenn es keinen Befund gibt.
</translation>
    </message>
    <message>
        <source>tirilo-catalog: unknown command &quot;%1&quot;</source>
        <translation>tirilo-catalog: unbekannter Befehl &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Usage: tirilo-catalog COMMAND ...

Makes and checks the data files of the Tirilo bird quiz (&quot;tirilo.dat&quot; and &quot;avikon.dat&quot;).

Commands:
  build SOURCE [-o DIR]   make the data files in DIR from a bird list
  dump DIR                print the data files of DIR as a bird list
  check DIR               check the data files and pictures of DIR
  fit PHOTO... -o DIR     make 400 × 400 quiz pictures of photographs in DIR
  sheet DIR [--level L] [--language ger|eng] [--full] [--numbers] [--choices]
        [--shuffle[=SEED]] [--per-page 6|12|20] [--allow-missing] -o FILE.pdf
                          print the birds of a level of DIR with their pictures, or a test

&quot;tirilo-catalog COMMAND --help&quot; tells more about a command.
Exit status: 0 on success, 1 on findings or bad input, 2 on wrong usage.
</source>
        <translation>Aufruf: tirilo-catalog BEFEHL ...

Macht und prüft die Datendateien des Vogelquiz Tirilo (&quot;tirilo.dat&quot; und &quot;avikon.dat&quot;).

Befehle:
  build QUELLE [-o ORDNER]    macht die Datendateien in ORDNER aus einer Vogelliste
  dump ORDNER                 gibt die Datendateien von ORDNER als Vogelliste aus
  check ORDNER                prüft die Datendateien und Bilder von ORDNER
  fit FOTO... -o ORDNER       macht aus Fotos Quizbilder von 400 × 400 in ORDNER
  sheet ORDNER [--level L] [--language ger|eng] [--full] [--numbers] [--choices]
        [--shuffle[=SEED]] [--per-page 6|12|20] [--allow-missing] -o DATEI.pdf
                              druckt die Vögel eines Levels von ORDNER mit ihren Bildern, oder einen Test

&quot;tirilo-catalog BEFEHL --help&quot; sagt mehr über einen Befehl.
Rückgabewert: 0 bei Erfolg, 1 bei Befunden oder falscher Eingabe, 2 bei falschem Aufruf.
</translation>
    </message>
    <message>
        <source>Usage: tirilo-catalog sheet DIR [--level 1|2|3|4|X] [--language ger|eng] [--full] [--numbers]
                          [--choices] [--shuffle[=SEED]] [--per-page 6|12|20] [--allow-missing]
                          -o FILE.pdf

Prints the birds of one level of DIR as A4 pages for a class: each bird&apos;s picture with its name, the names
written and ordered exactly as the quiz&apos;s answer list shows them under the same settings. Without options
the sheet shows what the quiz shows when it starts: level 2, German short names (&quot;Vögel-Kurznamen&quot;).

  --level L        the level: 1, 2, 3, 4 or X for the exotic birds (default 2, as the quiz starts)
  --language ger   German names (the default); &quot;eng&quot; for English names, simplified as the quiz does
  --full           full names instead of the short names (short names count only at levels 1 and 2)
  --numbers        a test (&quot;Vogeltest · Level 1&quot;): the pictures numbered, without names, in the order of
                   the data files, a line to write the name under each, &quot;Name: ___ Datum: ___&quot; at the top
                   of each page; the pupils&apos; pages are numbered among themselves (&quot;Seite 1 von 2&quot;), and
                   the key (&quot;Lösungen&quot;, &quot;1  Amsel&quot;) follows on a page of its own
  --choices        with --numbers: the level&apos;s names to pick from, sorted, in a box below the pictures,
                   or on a page of its own after them where the last page of pictures has no room
  --shuffle        the birds in another order each time; the key, or a sheet without one at its foot,
                   names the order (&quot;Reihenfolge: --shuffle=4711&quot;) and so does the tool&apos;s output
  --shuffle=SEED   the order of SEED (a whole number) again, on any machine
  --per-page N     6, 12 (the default) or 20 pictures on every page but the last; the fewer, the larger
  --allow-missing  print a framed &quot;Bild fehlt&quot; in place of a picture that is missing or cannot be read
  -o FILE.pdf      the PDF file to write

A missing or unreadable picture is named, and nothing is written, unless --allow-missing is given.
</source>
        <translation>Aufruf: tirilo-catalog sheet ORDNER [--level 1|2|3|4|X] [--language ger|eng] [--full] [--numbers]
                             [--choices] [--shuffle[=SEED]] [--per-page 6|12|20] [--allow-missing]
                             -o DATEI.pdf

Druckt die Vögel eines Levels von ORDNER als A4-Seiten für eine Klasse: das Bild jedes Vogels mit seinem
Namen, die Namen genau so geschrieben und geordnet, wie die Antwortliste des Quiz sie unter denselben
Einstellungen zeigt. Ohne Optionen zeigt der Bogen, was das Quiz beim Start zeigt: Level 2, deutsche
Kurznamen (&quot;Vögel-Kurznamen&quot;).

  --level L        das Level: 1, 2, 3, 4 oder X für die Exoten (Vorgabe 2, wie das Quiz startet)
  --language ger   deutsche Namen (die Vorgabe); &quot;eng&quot; für englische Namen, vereinfacht wie im Quiz
  --full           volle Namen statt der Kurznamen (Kurznamen gibt es nur in Level 1 und 2)
  --numbers        ein Test (&quot;Vogeltest · Level 1&quot;): die Bilder nummeriert, ohne Namen, in der Reihenfolge
                   der Datendateien, unter jedem eine Zeile für den Namen, &quot;Name: ___ Datum: ___&quot; oben auf
                   jeder Seite; die Seiten der Schüler sind unter sich nummeriert (&quot;Seite 1 von 2&quot;), und
                   die Lösungen (&quot;Lösungen&quot;, &quot;1  Amsel&quot;) folgen auf einer eigenen Seite
  --choices        mit --numbers: die Namen des Levels zur Auswahl, sortiert, in einem Kasten unter den
                   Bildern, oder auf einer eigenen Seite danach, wo die letzte Seite mit Bildern keinen
                   Platz dafür hat
  --shuffle        die Vögel jedes Mal in anderer Reihenfolge; die Lösungen, oder ein Bogen ohne sie an
                   seinem Fuß, nennen die Reihenfolge (&quot;Reihenfolge: --shuffle=4711&quot;), ebenso die Ausgabe
                   des Programms
  --shuffle=SEED   die Reihenfolge von SEED (einer ganzen Zahl) noch einmal, auf jedem Rechner
  --per-page N     6, 12 (die Vorgabe) oder 20 Bilder auf jeder Seite außer der letzten; je weniger, desto
                   größer
  --allow-missing  ein gerahmtes &quot;Bild fehlt&quot; an die Stelle eines Bildes drucken, das fehlt oder sich
                   nicht lesen lässt
  -o DATEI.pdf     die PDF-Datei, die geschrieben wird

Ein fehlendes oder nicht lesbares Bild wird genannt, und nichts wird geschrieben, außer mit --allow-missing.
</translation>
    </message>
    <message>
        <source>Usage: tirilo-catalog build SOURCE [-o DIR]

Writes &quot;tirilo.dat&quot; and &quot;avikon.dat&quot; into DIR (the current folder by default) from SOURCE, a UTF-8 text
file with one bird a line. Blank lines and lines starting with &quot;#&quot; are ignored; the first other line is the
header. Each line holds five tab-separated fields:

  German name  German short name  English name  English short name  Levels

The header names them so, or in German: Deutscher Name, Deutscher Kurzname, Englischer Name, Englischer
Kurzname, Level.

German names are written with &quot;ä&quot;, &quot;ö&quot;, &quot;ü&quot; and &quot;ß&quot;; English names in plain ASCII. Levels holds the level
codes of the bird, each at most once: &quot;1&quot;, &quot;2&quot;, &quot;3&quot;, &quot;4&quot; and &quot;X&quot; for the exotic birds. A bird&apos;s German
names are stored as &quot;ae&quot;, &quot;oe&quot;, &quot;ue&quot;, &quot;ss&quot; with the Umlaut code that gives both back, or, where no code
does (&quot;Trauerschnäpper&quot;), as written in UTF-8. Names hold at most 30 bytes, short names 20; &quot;ä&quot;, &quot;ö&quot;, &quot;ü&quot;
and &quot;ß&quot; count two.
Every error is reported with file, line and field; with any error nothing is written.
</source>
        <translation>Aufruf: tirilo-catalog build QUELLE [-o ORDNER]

Schreibt &quot;tirilo.dat&quot; und &quot;avikon.dat&quot; nach ORDNER (ohne -o in den aktuellen Ordner), aus QUELLE, einer
UTF-8-Textdatei mit einem Vogel je Zeile. Leere Zeilen und Zeilen, die mit &quot;#&quot; beginnen, zählen nicht; die
erste andere Zeile ist die Kopfzeile. Jede Zeile hat fünf durch Tabulatoren getrennte Felder:

  German name  German short name  English name  English short name  Levels

Die Kopfzeile nennt sie so, oder auf Deutsch: Deutscher Name, Deutscher Kurzname, Englischer Name,
Englischer Kurzname, Level.

Deutsche Namen werden mit &quot;ä&quot;, &quot;ö&quot;, &quot;ü&quot; und &quot;ß&quot; geschrieben, englische in reinem ASCII. Levels enthält die
Level-Codes des Vogels, jeden höchstens einmal: &quot;1&quot;, &quot;2&quot;, &quot;3&quot;, &quot;4&quot; und &quot;X&quot; für die Exoten. Die deutschen
Namen eines Vogels werden als &quot;ae&quot;, &quot;oe&quot;, &quot;ue&quot;, &quot;ss&quot; mit dem Umlaut-Code gespeichert, der beide
wiederherstellt, oder, wo kein Code das kann (&quot;Trauerschnäpper&quot;), wie geschrieben in UTF-8. Namen haben
höchstens 30 Bytes, Kurznamen 20; &quot;ä&quot;, &quot;ö&quot;, &quot;ü&quot; und &quot;ß&quot; zählen doppelt.
Jeder Fehler wird mit Datei, Zeile und Feld gemeldet; bei einem Fehler wird nichts geschrieben.
</translation>
    </message>
</context>
<context>
    <name>CatalogueCheck</name>
    <message>
        <source>%1: %2 bytes behind the last whole record: the file is cut short or was not made as a bird list; make it again with &quot;tirilo-catalog build&quot;</source>
        <translation>%1: %2 Bytes hinter dem letzten ganzen Datensatz: die Datei ist abgeschnitten oder wurde nicht als Vogelliste gemacht; mit &quot;tirilo-catalog build&quot; neu machen</translation>
    </message>
    <message>
        <source>not a single bird of %1 or %2 has a level code: the files seem damaged or are no bird lists; make them again with &quot;tirilo-catalog build&quot;</source>
        <translation>kein einziger Vogel in %1 oder %2 hat einen Level-Code: die Dateien scheinen beschädigt oder sind keine Vogellisten; mit &quot;tirilo-catalog build&quot; neu machen</translation>
    </message>
</context>
<context>
    <name>CatalogueTexts</name>
    <message>
        <source>German name</source>
        <translation>Deutscher Name</translation>
    </message>
    <message>
        <source>German short name</source>
        <translation>Deutscher Kurzname</translation>
    </message>
    <message>
        <source>English name</source>
        <translation>Englischer Name</translation>
    </message>
    <message>
        <source>English short name</source>
        <translation>Englischer Kurzname</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Datei &quot;%1&quot; lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>JPEG error</source>
        <translation>JPEG-Fehler</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>access denied: make it readable</source>
        <translation>Zugriff verweigert: die Datei lesbar machen</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>a part of its path is a file, not a folder</source>
        <translation>ein Teil ihres Pfads ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>sie ist zu groß</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>sie lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>%1: there is no such file: name the folder of a quiz, or make its data files with &quot;tirilo-catalog build LIST -o %2&quot;</source>
        <translation>%1: diese Datei gibt es nicht: den Ordner eines Quiz nennen, oder seine Datendateien mit &quot;tirilo-catalog build LISTE -o %2&quot; machen</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>header: must be the column names %1, tab-separated, or their German names %2</source>
        <translation>Kopfzeile: muss die Spaltennamen %2 enthalten, durch Tabulatoren getrennt, oder ihre englischen Namen %1</translation>
    </message>
    <message numerus="yes">
        <source>fields: %n field(s) instead of %1; separate the fields with tabs</source>
        <translation>
            <numerusform>Felder: %n Feld statt %1; die Felder mit Tabulatoren trennen</numerusform>
            <numerusform>Felder: %n Felder statt %1; die Felder mit Tabulatoren trennen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>it is larger than %1 MB, far more than a bird list</source>
        <translation>sie ist größer als %1 MB, weit mehr als eine Vogelliste</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: lässt sich nicht lesen: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s), nothing written</source>
        <translation>
            <numerusform>%n Fehler, nichts geschrieben</numerusform>
            <numerusform>%n Fehler, nichts geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrote %n bird(s) to %1 and %2</source>
        <translation>
            <numerusform>%n Vogel nach %1 und %2 geschrieben</numerusform>
            <numerusform>%n Vögel nach %1 und %2 geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s)</source>
        <translation>
            <numerusform>%n Befund</numerusform>
            <numerusform>%n Befunde</numerusform>
        </translation>
    </message>
    <message>
        <source>all is well</source>
        <translation>alles in Ordnung</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>%1: cannot be written</source>
        <translation>%1: lässt sich nicht schreiben</translation>
    </message>
    <message>
        <source>%1: cannot be made: %2</source>
        <translation>%1: lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: lässt sich nicht schreiben: %2</translation>
    </message>
</context>
<context>
    <name>FileSignature</name>
    <message>
        <source>a PNG picture</source>
        <translation>ein PNG-Bild</translation>
    </message>
    <message>
        <source>a GIF picture</source>
        <translation>ein GIF-Bild</translation>
    </message>
    <message>
        <source>a TIFF picture</source>
        <translation>ein TIFF-Bild</translation>
    </message>
    <message>
        <source>a BMP picture</source>
        <translation>ein BMP-Bild</translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation>ein PDF-Dokument</translation>
    </message>
    <message>
        <source>a JPEG 2000 picture</source>
        <translation>ein JPEG-2000-Bild</translation>
    </message>
    <message>
        <source>a JPEG XL picture</source>
        <translation>ein JPEG-XL-Bild</translation>
    </message>
    <message>
        <source>an AVIF picture</source>
        <translation>ein AVIF-Bild</translation>
    </message>
    <message>
        <source>a QuickTime film</source>
        <translation>ein QuickTime-Film</translation>
    </message>
    <message>
        <source>an MP4 film</source>
        <translation>ein MP4-Film</translation>
    </message>
    <message>
        <source>a HEIC photograph</source>
        <translation>ein HEIC-Foto</translation>
    </message>
    <message>
        <source>a WebP picture</source>
        <translation>ein WebP-Bild</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>ein Text</translation>
    </message>
</context>
<context>
    <name>FitCandidates</name>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>not made, as %1 would make the same picture %2; rename one of them</source>
        <translation>nicht gemacht, da %1 dasselbe Bild %2 ergäbe; eine der Dateien umbenennen</translation>
    </message>
    <message>
        <source>%1: is empty, there is no photograph in it</source>
        <translation>%1: ist leer, es ist kein Foto darin</translation>
    </message>
    <message>
        <source>is a folder; fit makes the photographs in a folder, not in the folders within it</source>
        <translation>ist ein Ordner; fit macht die Fotos eines Ordners, nicht die in Ordnern darin</translation>
    </message>
</context>
<context>
    <name>FitCommand</name>
    <message>
        <source>Usage: tirilo-catalog fit PHOTO... -o DIR [--crop | --crop-at X,Y | --pad] [--force]

Makes a picture of 400 × 400 pixels, the size the quiz shows in full, of every photograph PHOTO and writes
it into DIR as a plain (baseline) JPEG: a JPEG under the same file name, a picture in another format under
its name with &quot;.jpg&quot; (&quot;Amsel.png&quot; makes &quot;Amsel.jpg&quot;). A folder as PHOTO stands for every file in it.
JPEG photographs as cameras and phones write them are read: baseline and progressive, colour, greyscale and
CMYK, of any size up to 300 megapixels, turned upright as the camera noted. Other formats are read as far as
the installed Qt reads them: PNG, BMP, GIF, TIFF and, with Debian&apos;s qt6-image-formats-plugins, WebP among
them. HEIC, as phones save it, is not: convert it with &quot;heif-convert&quot; (package libheif-examples) or set the
phone to save JPEG. Name each picture after its bird as the quiz expects, &quot;pics/NAME.jpg&quot; (&quot;tirilo-catalog
check&quot; tells).

  --crop        cut the largest square from the middle of the photograph (the default)
  --crop-at X,Y cut the square centred at X per cent of the width and Y per cent of the height, for
                example on the bird: &quot;--crop-at 30,60&quot;; near an edge the square stays in the photograph
  --pad         fit the whole photograph into the square, on a neutral grey background
  --force       make again pictures that already exist in DIR (without it they are kept as they are)

Every file of a folder that is not made is named with the reason, and so is a photograph that cannot be
read; the others are still made. Files that would make the same picture (&quot;Amsel.jpg&quot; and &quot;Amsel.png&quot;) are
none of them made. A picture that exists is kept (&quot;exists, kept&quot;) unless --force; that is no failure. Exit
status 0 unless a file was not made.
</source>
        <translation>Aufruf: tirilo-catalog fit FOTO... -o ORDNER [--crop | --crop-at X,Y | --pad] [--force]

Macht aus jedem Foto FOTO ein Bild von 400 × 400 Pixeln, der Größe, die das Quiz ganz zeigt, und schreibt
es als einfaches (Baseline-)JPEG nach ORDNER: ein JPEG unter demselben Dateinamen, ein Bild in einem
anderen Format unter seinem Namen mit &quot;.jpg&quot; (&quot;Amsel.png&quot; ergibt &quot;Amsel.jpg&quot;). Ein Ordner als FOTO steht
für jede Datei darin.
JPEG-Fotos, wie Kameras und Handys sie schreiben, werden gelesen: Baseline und progressiv, farbig, in
Graustufen und CMYK, jeder Größe bis 300 Megapixel, aufgerichtet, wie die Kamera es vermerkt hat. Andere
Formate werden gelesen, soweit das installierte Qt sie liest: darunter PNG, BMP, GIF, TIFF und, mit Debians
qt6-image-formats-plugins, WebP. HEIC, wie Handys es speichern, nicht: mit &quot;heif-convert&quot; (Paket
libheif-examples) umwandeln oder das Handy JPEG speichern lassen. Jedes Bild nach seinem Vogel benennen,
wie das Quiz es erwartet, &quot;pics/NAME.jpg&quot; (&quot;tirilo-catalog check&quot; sagt es).

  --crop        das größte Quadrat aus der Mitte des Fotos schneiden (die Vorgabe)
  --crop-at X,Y das Quadrat um X Prozent der Breite und Y Prozent der Höhe schneiden, zum Beispiel um
                den Vogel: &quot;--crop-at 30,60&quot;; nahe am Rand bleibt das Quadrat im Foto
  --pad         das ganze Foto in das Quadrat einpassen, auf neutral grauem Grund
  --force       Bilder, die es in ORDNER schon gibt, neu machen (ohne die Option bleiben sie, wie sie sind)

Jede Datei eines Ordners, aus der kein Bild wird, wird mit dem Grund genannt, ebenso ein Foto, das sich
nicht lesen lässt; die anderen werden trotzdem gemacht. Aus Dateien, die dasselbe Bild ergäben (&quot;Amsel.jpg&quot;
und &quot;Amsel.png&quot;), wird keines gemacht. Ein Bild, das es schon gibt, bleibt (&quot;gibt es schon, behalten&quot;),
außer mit --force; das ist kein Fehler. Rückgabewert 0, außer wenn aus einer Datei kein Bild wurde.
</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n pictures made</source>
        <translation>
            <numerusform>%1 von %n Bild gemacht</numerusform>
            <numerusform>%1 von %n Bildern gemacht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n kept as it was</source>
        <translation>
            <numerusform>, %n behalten, wie es war</numerusform>
            <numerusform>, %n behalten, wie sie waren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n not made</source>
        <translation>
            <numerusform>, %n nicht gemacht</numerusform>
            <numerusform>, %n nicht gemacht</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be written to %1</source>
        <translation>lässt sich nicht nach %1 schreiben</translation>
    </message>
    <message>
        <source>is in the folder the pictures go to; choose another folder with -o</source>
        <translation>liegt in dem Ordner, in den die Bilder kommen; mit -o einen anderen Ordner wählen</translation>
    </message>
    <message>
        <source>, read at %1/8</source>
        <translation>, gelesen mit %1/8</translation>
    </message>
    <message>
        <source>, read at %1 × %2</source>
        <translation>, gelesen mit %1 × %2</translation>
    </message>
    <message>
        <source>, turned upright</source>
        <translation>, aufgerichtet</translation>
    </message>
    <message>
        <source>Formats read here: JPEG, %1.</source>
        <translation>Hier gelesene Formate: JPEG, %1.</translation>
    </message>
    <message>
        <source>%1: cannot be made: %2</source>
        <translation>%1: lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>%1: exists, kept; --force to make it again</source>
        <translation>%1: gibt es schon, behalten; mit --force neu machen</translation>
    </message>
    <message>
        <source>made %1 from %2 (%3)</source>
        <translation>%1 aus %2 gemacht (%3)</translation>
    </message>
    <message>
        <source>; save it as JPEG</source>
        <translation>; als JPEG speichern</translation>
    </message>
    <message>
        <source>--crop-at takes two per cents from 0 to 100, such as &quot;--crop-at 30,60&quot;, not &quot;%1&quot;</source>
        <translation>--crop-at nimmt zwei Prozentwerte von 0 bis 100, etwa &quot;--crop-at 30,60&quot;, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>-o DIR is missing: the folder the pictures go to, such as &quot;-o myquiz/pics&quot;</source>
        <translation>-o ORDNER fehlt: der Ordner, in den die Bilder kommen, etwa &quot;-o meinquiz/pics&quot;</translation>
    </message>
    <message>
        <source>no PHOTO: name the photographs or their folder</source>
        <translation>kein FOTO: die Fotos oder ihren Ordner nennen</translation>
    </message>
    <message>
        <source>--pad keeps the whole photograph, --crop and --crop-at cut it: choose one of them</source>
        <translation>--pad behält das ganze Foto, --crop und --crop-at schneiden es zu: eines davon wählen</translation>
    </message>
    <message>
        <source>tirilo-catalog fit: %1; &quot;tirilo-catalog fit --help&quot; tells more</source>
        <translation>tirilo-catalog fit: %1; &quot;tirilo-catalog fit --help&quot; sagt mehr</translation>
    </message>
</context>
<context>
    <name>JpegPhotoReader</name>
    <message>
        <source>is not an ordinary file</source>
        <translation>ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>is a folder, not a photograph</source>
        <translation>ist ein Ordner, kein Foto</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>is not a JPEG (it does not start as one)</source>
        <translation>ist kein JPEG (sie beginnt nicht wie eines)</translation>
    </message>
    <message>
        <source>is %1, not a JPEG</source>
        <translation>ist %1, kein JPEG</translation>
    </message>
    <message>
        <source>is damaged: it holds more than %1 scans</source>
        <translation>ist beschädigt: sie hat mehr als %1 Scans</translation>
    </message>
    <message>
        <source>needs more than 1 GB of memory to decode</source>
        <translation>braucht zum Entpacken mehr als 1 GB Speicher</translation>
    </message>
    <message>
        <source>is damaged: %1</source>
        <translation>ist beschädigt: %1</translation>
    </message>
    <message>
        <source>is %1 megapixels, more than %2 (the most that fit reads)</source>
        <translation>hat %1 Megapixel, mehr als %2 (das meiste, was fit liest)</translation>
    </message>
</context>
<context>
    <name>JpegWriter</name>
    <message>
        <source>the JPEG could not be written</source>
        <translation>das JPEG ließ sich nicht schreiben</translation>
    </message>
</context>
<context>
    <name>NameCollisions</name>
    <message>
        <source>German short names</source>
        <translation>deutsche Kurznamen</translation>
    </message>
    <message>
        <source>German names</source>
        <translation>deutsche Namen</translation>
    </message>
    <message>
        <source>English short names</source>
        <translation>englische Kurznamen</translation>
    </message>
    <message>
        <source>English names</source>
        <translation>englische Namen</translation>
    </message>
    <message>
        <source>, simplified</source>
        <translation>, vereinfacht</translation>
    </message>
    <message>
        <source>, not simplified</source>
        <translation>, nicht vereinfacht</translation>
    </message>
    <message>
        <source>level %1, %2: %3 and %4 are both listed as &quot;%5&quot;</source>
        <translation>Level %1, %2: %3 und %4 stehen beide als &quot;%5&quot; in der Liste</translation>
    </message>
</context>
<context>
    <name>PhotoError</name>
    <message>
        <source>is cut short: the file ends before the picture does</source>
        <translation>ist abgeschnitten: die Datei endet vor dem Bild</translation>
    </message>
    <message>
        <source>needs more memory than there is</source>
        <translation>braucht mehr Speicher, als es gibt</translation>
    </message>
    <message>
        <source>is %1 that cannot be read: %2</source>
        <translation>ist %1, das sich nicht lesen lässt: %2</translation>
    </message>
</context>
<context>
    <name>PictureCheck</name>
    <message>
        <source>%1: picture &quot;%2&quot;: %3</source>
        <translation>%1: Bild &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>%1: shows picture &quot;%2&quot; instead of &quot;%3&quot;</source>
        <translation>%1: zeigt Bild &quot;%2&quot; statt &quot;%3&quot;</translation>
    </message>
</context>
<context>
    <name>PictureDiagnosis</name>
    <message>
        <source>make it fit with &quot;tirilo-catalog fit&quot;</source>
        <translation>mit &quot;tirilo-catalog fit&quot; passend machen</translation>
    </message>
    <message>
        <source>convert it to JPEG with &quot;heif-convert&quot; from Debian&apos;s package libheif-examples, then %1</source>
        <translation>mit &quot;heif-convert&quot; aus Debians Paket libheif-examples in JPEG umwandeln, dann %1</translation>
    </message>
    <message>
        <source>save the photograph as a JPEG, then %1</source>
        <translation>das Foto als JPEG speichern, dann %1</translation>
    </message>
    <message>
        <source>make it with &quot;%1&quot;</source>
        <translation>mit &quot;%1&quot; machen</translation>
    </message>
    <message>
        <source>rename it to &quot;%1&quot; and make the JPEG with &quot;%2&quot;</source>
        <translation>in &quot;%1&quot; umbenennen und das JPEG mit &quot;%2&quot; machen</translation>
    </message>
    <message>
        <source>copy the photograph again from the camera or phone, then %1</source>
        <translation>das Foto noch einmal von der Kamera oder vom Handy kopieren, dann %1</translation>
    </message>
    <message>
        <source>copy the photograph again or take another one, then %1</source>
        <translation>das Foto noch einmal kopieren oder ein anderes nehmen, dann %1</translation>
    </message>
    <message>
        <source>make the file readable</source>
        <translation>die Datei lesbar machen</translation>
    </message>
    <message>
        <source>rename it to &quot;%1&quot;, the name must match exactly</source>
        <translation>in &quot;%1&quot; umbenennen, der Name muss genau stimmen</translation>
    </message>
    <message>
        <source>the quiz needs a JPEG named &quot;%1&quot;: %2</source>
        <translation>das Quiz braucht ein JPEG namens &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>put the bird&apos;s photograph there, made to fit with &quot;tirilo-catalog fit&quot;</source>
        <translation>das Foto des Vogels dort ablegen, mit &quot;tirilo-catalog fit&quot; passend gemacht</translation>
    </message>
    <message>
        <source>the name leads out of the &quot;pics&quot; folder; give the bird a plain name</source>
        <translation>der Name führt aus dem Ordner &quot;pics&quot; hinaus; dem Vogel einen einfachen Namen geben</translation>
    </message>
    <message>
        <source>it is not an ordinary file; %1 instead</source>
        <translation>es ist keine gewöhnliche Datei; stattdessen %1</translation>
    </message>
    <message>
        <source>there is no such file, only &quot;%1&quot;; %2</source>
        <translation>diese Datei gibt es nicht, nur &quot;%1&quot;; %2</translation>
    </message>
    <message>
        <source>there is no such file; %1</source>
        <translation>diese Datei gibt es nicht; %1</translation>
    </message>
    <message>
        <source>it is a folder; %1 instead</source>
        <translation>es ist ein Ordner; stattdessen %1</translation>
    </message>
    <message>
        <source>it cannot be read (%1); make the file readable</source>
        <translation>es lässt sich nicht lesen (%1); die Datei lesbar machen</translation>
    </message>
    <message>
        <source>it cannot be opened; %1</source>
        <translation>es lässt sich nicht öffnen; %1</translation>
    </message>
    <message>
        <source>the file is %1 MB, more than the quiz reads (%2 MB); %3</source>
        <translation>die Datei hat %1 MB, mehr als das Quiz liest (%2 MB); %3</translation>
    </message>
    <message>
        <source>the picture is %1 × %2, %3 megapixels, more than the quiz shows (%4 megapixels); %5</source>
        <translation>das Bild hat %1 × %2, %3 Megapixel, mehr als das Quiz zeigt (%4 Megapixel); %5</translation>
    </message>
    <message>
        <source>the file is damaged (%1); %2, which makes a clean copy</source>
        <translation>die Datei ist beschädigt (%1); %2, das macht eine saubere Kopie</translation>
    </message>
    <message>
        <source>the file %1; %2</source>
        <translation>die Datei %1; %2</translation>
    </message>
    <message>
        <source>it needs more decoding work than the quiz allows (more than 200 scans or 64 MB of decoder memory); %1</source>
        <translation>es braucht mehr Arbeit zum Entpacken, als das Quiz erlaubt (mehr als 200 Scans oder 64 MB Speicher); %1</translation>
    </message>
    <message>
        <source>it is %1 × %2, larger than the %3 × %3 the quiz shows: only its middle is seen; %4</source>
        <translation>es hat %1 × %2, mehr als die %3 × %3, die das Quiz zeigt: nur seine Mitte ist zu sehen; %4</translation>
    </message>
</context>
<context>
    <name>PngPhotoReader</name>
    <message>
        <source>there is not enough memory for it</source>
        <translation>dafür gibt es nicht genug Speicher</translation>
    </message>
</context>
<context>
    <name>QtPictureReader</name>
    <message>
        <source>is %1, which the installed Qt cannot read; save it as JPEG or PNG</source>
        <translation>ist %1, das das installierte Qt nicht lesen kann; als JPEG oder PNG speichern</translation>
    </message>
    <message>
        <source>is no picture that fit can read (it reads JPEG, %1)</source>
        <translation>ist kein Bild, das fit lesen kann (es liest JPEG, %1)</translation>
    </message>
    <message>
        <source>a picture of type %1</source>
        <translation>ein Bild vom Typ %1</translation>
    </message>
    <message>
        <source>is a HEIC photograph, which fit cannot read: convert it to JPEG first, for example with &quot;heif-convert %1 %2&quot; from Debian&apos;s package libheif-examples and keep %1 elsewhere, or set the phone to save photographs as JPEG (on an iPhone: Settings, Camera, Formats, &quot;Most Compatible&quot;)</source>
        <translation>ist ein HEIC-Foto, das fit nicht lesen kann: zuerst in JPEG umwandeln, zum Beispiel mit &quot;heif-convert %1 %2&quot; aus Debians Paket libheif-examples, und %1 woanders aufheben, oder das Handy Fotos als JPEG speichern lassen (auf einem iPhone: Einstellungen, Kamera, Formate, &quot;Maximale Kompatibilität&quot;)</translation>
    </message>
    <message>
        <source>is a text, not a picture: fit makes pictures of photographs; leave it out</source>
        <translation>ist ein Text, kein Bild: fit macht Bilder aus Fotos; die Datei weglassen</translation>
    </message>
</context>
<context>
    <name>RecordCheck</name>
    <message>
        <source>%1: length byte of %2 is %3, above its capacity %4</source>
        <translation>%1: Längenbyte von %2 ist %3, über seiner Kapazität %4</translation>
    </message>
    <message>
        <source>%1: %2 has characters other than ASCII and UTF-8 ä, ö, ü, ß</source>
        <translation>%1: %2 hat andere Zeichen als ASCII und UTF-8 ä, ö, ü, ß</translation>
    </message>
    <message>
        <source>%1: %2 is not plain ASCII</source>
        <translation>%1: %2 ist kein reines ASCII</translation>
    </message>
    <message>
        <source>%1: no level code</source>
        <translation>%1: kein Level-Code</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a level code</source>
        <translation>%1: &quot;%2&quot; ist kein Level-Code</translation>
    </message>
    <message>
        <source>%1: level code &quot;%2&quot; is repeated</source>
        <translation>%1: Level-Code &quot;%2&quot; steht doppelt</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an Umlaut code (u, s or none)</source>
        <translation>%1: &quot;%2&quot; ist kein Umlaut-Code (u, s oder keiner)</translation>
    </message>
    <message>
        <source>%1 record %2 &quot;%3&quot;</source>
        <translation>%1 Datensatz %2 &quot;%3&quot;</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n record(s), %2 %3</source>
        <translation>
            <numerusform>%1 hat %n Datensatz, %2 %3</numerusform>
            <numerusform>%1 hat %n Datensätze, %2 %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: levels &quot;%2&quot; differ from &quot;%3&quot; in %4</source>
        <translation>%1: Levels &quot;%2&quot; weichen von &quot;%3&quot; in %4 ab</translation>
    </message>
</context>
<context>
    <name>SheetCommand</name>
    <message>
        <source>tirilo-catalog sheet: --level must be 1, 2, 3, 4 or X, not &quot;%1&quot;</source>
        <translation>tirilo-catalog sheet: --level muss 1, 2, 3, 4 oder X sein, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>tirilo-catalog sheet: --language must be ger or eng, not &quot;%1&quot;</source>
        <translation>tirilo-catalog sheet: --language muss ger oder eng sein, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>tirilo-catalog sheet: --per-page must be 6, 12 or 20, not &quot;%1&quot;</source>
        <translation>tirilo-catalog sheet: --per-page muss 6, 12 oder 20 sein, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>tirilo-catalog sheet: --choices goes with --numbers: a sheet without numbers shows the names already</source>
        <translation>tirilo-catalog sheet: --choices gehört zu --numbers: ein Bogen ohne Nummern zeigt die Namen schon</translation>
    </message>
    <message>
        <source>tirilo-catalog sheet: --shuffle=SEED takes a whole number from 0 to 4294967295, not &quot;%1&quot;</source>
        <translation>tirilo-catalog sheet: --shuffle=SEED nimmt eine ganze Zahl von 0 bis 4294967295, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>tirilo-catalog sheet: &quot;-o FILE.pdf&quot; is missing</source>
        <translation>tirilo-catalog sheet: &quot;-o DATEI.pdf&quot; fehlt</translation>
    </message>
    <message>
        <source>%1: level %2 has %3 birds, more names than the %4 that the box of --choices holds; nothing written</source>
        <translation>%1: Level %2 hat %3 Vögel, mehr Namen als die %4, die der Kasten von --choices fasst; nichts geschrieben</translation>
    </message>
    <message>
        <source>tirilo-catalog sheet: needs a Qt GUI application for its fonts</source>
        <translation>tirilo-catalog sheet: braucht für seine Schriften eine Qt-GUI-Anwendung</translation>
    </message>
    <message>
        <source>%1: cannot be written</source>
        <translation>%1: lässt sich nicht schreiben</translation>
    </message>
    <message numerus="yes">
        <source>wrote %n bird(s) on %1 to %2</source>
        <translation>
            <numerusform>%n Vogel auf %1 nach %2 geschrieben</numerusform>
            <numerusform>%n Vögel auf %1 nach %2 geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source>--shuffle=%1 prints the same order again</source>
        <translation>--shuffle=%1 druckt dieselbe Reihenfolge noch einmal</translation>
    </message>
    <message>
        <source>%1: picture &quot;%2&quot;: %3</source>
        <translation>%1: Bild &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>%1: no bird has a level, nothing written; make the data files with &quot;tirilo-catalog build&quot;</source>
        <translation>%1: kein Vogel hat ein Level, nichts geschrieben; die Datendateien mit &quot;tirilo-catalog build&quot; machen</translation>
    </message>
    <message>
        <source>%1: no bird of level %2, nothing written; the levels of its birds: %3; choose one with --level</source>
        <translation>%1: kein Vogel in Level %2, nichts geschrieben; die Level seiner Vögel: %3; eines mit --level wählen</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) missing or unreadable, nothing written: make them with &quot;tirilo-catalog fit&quot; (&quot;tirilo-catalog check %1&quot; says what is wrong with each), or print the sheet with --allow-missing, which puts a framed &quot;%2&quot; in their place</source>
        <translation>
            <numerusform>%n Bild fehlt oder lässt sich nicht lesen, nichts geschrieben: es mit &quot;tirilo-catalog fit&quot; machen (&quot;tirilo-catalog check %1&quot; sagt, was ihm fehlt), oder den Bogen mit --allow-missing drucken, das ein gerahmtes &quot;%2&quot; an seine Stelle setzt</numerusform>
            <numerusform>%n Bilder fehlen oder lassen sich nicht lesen, nichts geschrieben: sie mit &quot;tirilo-catalog fit&quot; machen (&quot;tirilo-catalog check %1&quot; sagt, was jedem fehlt), oder den Bogen mit --allow-missing drucken, das ein gerahmtes &quot;%2&quot; an ihre Stelle setzt</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: %1; the sheet says &quot;%2&quot;</source>
        <translation>Warnung: %1; auf dem Bogen steht &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>SourceRecords</name>
    <message>
        <source>&quot;%1&quot; is %2 bytes long, more than the %3 bytes its field holds</source>
        <translation>&quot;%1&quot; ist %2 Bytes lang, mehr als die %3 Bytes, die sein Feld fasst</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 bytes long (ä, ö, ü and ß count two), more than the %3 bytes its field holds</source>
        <translation>&quot;%1&quot; ist %2 Bytes lang (ä, ö, ü und ß zählen doppelt), mehr als die %3 Bytes, die sein Feld fasst</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has characters other than ASCII, ä, ö, ü and ß</source>
        <translation>&quot;%1&quot; hat andere Zeichen als ASCII, ä, ö, ü und ß</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not plain ASCII</source>
        <translation>&quot;%1&quot; ist kein reines ASCII</translation>
    </message>
    <message>
        <source>no level code</source>
        <translation>kein Level-Code</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a level code (1, 2, 3, 4, X)</source>
        <translation>&quot;%1&quot; ist kein Level-Code (1, 2, 3, 4, X)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is repeated</source>
        <translation>&quot;%1&quot; steht doppelt</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
</context>
</TS>
