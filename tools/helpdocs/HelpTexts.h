/*
 * Holds the texts of the help documents as constant data: an introduction and a manual, each in
 * German and in French. A record joins the names of a document with its whole text, written in a
 * small line-based markup. In the manuals a line starting with @@ names the keys of one or more
 * windows, and the section after it is the help for them, so one text serves both the complete
 * manual and the separate topics. Both manuals carry the same keys in the same order; a key added,
 * renamed or removed in one has to be changed in the other as well.
 */
#pragma once
// The texts of the help documents (markup: see helpdocs.cpp). The German texts serve
// German and Swiss users alike. The French texts keep a no-break space (U+00A0) inside
// guillemets and before ":" and ";". The manuals' topics carry the help keys of the
// windows that open them.

struct THelpText {
    // A bare file name without a path. The French files carry the ending _fr before .pdf and the
    // German ones have none, so both languages can lie in the same folder without overwriting each
    // other. The records are filled by position and four of the five fields are plain text
    // pointers, so two texts in the wrong order would still compile; keep the order of the fields
    // and of the entries in step.
    const char *FileName;  // in the Help folder
    // In all four entries this is the same wording as the first heading of the markup, the line
    // that starts with a single #. The two are separate strings, so a changed title has to be
    // edited in both places; otherwise the viewer's title and the heading on the page would
    // differ.
    const char *Title;     // the document's title for the viewer
    // False for the German entries and true for the French ones. The flag is set by hand and is
    // not derived from FileName, so a new entry must set it to match the language of its text. The
    // introductions carry it too, although their markup has no @@ line and therefore no topics.
    bool French;           // which file name its topics take
    // A reader of a single topic sees only that section, so the note tells where the whole manual
    // is opened, naming the menu and the command in the document's language. If these labels
    // change in the program, the note has to follow, as must the help section of the manual that
    // names them. The introductions have no topics and use an empty string, so the pointer is not
    // null in any entry.
    const char *TopicNote; // closes each topic's own document
    // The text is read by lines: # starts the title, ## a section, a hyphen and a space a list
    // item, and @@ a topic with its keys. Several keys are separated by spaces, as in the line for
    // I_FormDBVS_RS and I_FormDBVS_AW, where two windows share one section. Each @@ line is
    // directly followed by its ## heading. Everything in a manual before the first @@ line is
    // general text that belongs to no window. The string begins with a line break, because the
    // text starts on the line after the opening quote.
    const char *Markup;
};

// The entries are raw string literals, so quotes and line breaks stand as typed, but a closing
// parenthesis directly followed by a double quote ends the string. A quoted label ending in a
// parenthesis would therefore cut the text short; writing the quote before the parenthesis, as in
// ("DB"), is fine. The source has to stay UTF-8. The no-break spaces of the French texts look like
// ordinary spaces in many editors and are easily lost when a line is retyped. The length of the
// array follows from its entries, and being inline, it is one object however many sources include
// it.
inline constexpr THelpText kHelpTexts[] = {
    {"Sonitus_Introduction.pdf", "Sonitus - Einführung", false, "", R"(
# Sonitus - Einführung

Sonitus berechnet die Schalldämmung von Bauteilen in Gebäuden. Die Berechnungen eines Bauvorhabens werden in einem Projekt zusammengefasst und als Projektdatei (*.son) gespeichert.

## Der erste Start
Beim ersten Start wählen Sie die Sprache des Programms: Deutsch (Deutschland), Deutsch (Schweiz) oder Français. Danach wählen Sie die Berechnungsnorm: DIN EN 12354 / DIN 4109-2 oder SIA 181. Beide Einstellungen werden gespeichert und lassen sich später im Menü "Einstellungen" ändern.

## Die ersten Schritte
- Im Startdialog "Willkommen bei Sonitus" wählen Sie ein neues Projekt, eine Projektdatei oder eines der Beispielprojekte.
- Öffnen Sie zum Kennenlernen ein Beispielprojekt: wählen Sie es in der Liste "Beispielprojekte" und klicken Sie auf "Beispiel öffnen".
- Links zeigt der Projektbaum die Ordner des Projekts. Über das Kontextmenü eines Ordners legen Sie mit "Neues Element" eine neue Berechnung an.
- Die Liste "Hinweise und Informationen" unter dem Baum zeigt die Hinweise zum gewählten Element.
- Speichern Sie das Projekt mit "Projekt speichern" oder "Projekt speichern unter..." im Menü "Datei". Beispielprojekte speichern Sie in einem eigenen Ordner.

## Weitere Hilfe
Die Schaltfläche "?" eines Fensters und die Taste F1 öffnen die Hilfe zu dem Fenster oder der Seite, die Sie vor sich haben. Das ganze Handbuch öffnen Sie im Menü "Hilfe" mit "Handbuch".
)"},

    {"Sonitus_Manual.pdf", "Sonitus - Handbuch", false,
     R"(Das ganze Handbuch öffnen Sie im Menü "Hilfe" mit "Handbuch".)",
     R"(
# Sonitus - Handbuch

Sonitus berechnet die Schalldämmung von Bauteilen in Gebäuden: Raumsituationen, Aussenwände, Haustrennwände und Aufzugsschachtwände. Die Berechnungen eines Bauvorhabens bilden ein Projekt, das als Projektdatei (*.son) gespeichert wird.

## Programmstart
Solange keine Sprache gewählt ist, zeigt Sonitus beim Start die Sprachwahl "Sprache / Langue" mit Deutsch (Deutschland), Deutsch (Schweiz) und Français. Solange keine Berechnungsnorm gewählt ist, folgt die Wahl der Norm: DIN EN 12354 / DIN 4109-2 oder SIA 181. Wird Sonitus mit einer Projektdatei aufgerufen, öffnet es dieses Projekt; sonst erscheint der Startdialog.

Sprache und Norm ändern Sie im Menü "Einstellungen" mit "Sprache..." und "Berechnungsnorm...", oder mit einem Klick auf die Anzeige von Sprache und Norm im Hauptfenster. Ist ein Projekt offen, wird es nach einer Rückfrage geschlossen.

## Startdialog
Der Startdialog "Willkommen bei Sonitus" bietet:
- "Neues Projekt": legt ein leeres Projekt an.
- "Projekt öffnen...": öffnet eine Projektdatei.
- "Beispielprojekte": die Liste der mitgelieferten Beispiele; "Beispiel öffnen" öffnet das gewählte.
- "Handbuch öffnen": öffnet dieses Handbuch.
Wird der Dialog geschlossen, bleibt das Hauptfenster ohne Projekt.

## Projekte
Das Menü "Datei" und die Schaltflächen "Neu", "Öffnen" und "Speichern" der Werkzeugleiste enthalten die Projektbefehle:
- "Neues Projekt" legt ein neues Projekt an. Es übernimmt die Firmendaten der Vorlage, wenn eine Vorlage gespeichert ist.
- "Projekt öffnen..." öffnet eine Sonitus-Projektdatei (*.son). Eine andere Datei oder eine fehlende Datei wird gemeldet.
- "Projekt speichern" und "Projekt speichern unter..." schreiben das Projekt in eine Datei. Im Ordner der Beispielprojekte wird nicht gespeichert; wählen Sie einen anderen Ordner.
- "Zuletzt geöffnet" zeigt die zuletzt verwendeten Projektdateien (bis zu zehn).
- Das Schliessen des Projekts und das Beenden des Programms fragen nach, ob Änderungen gespeichert werden sollen.

## Der Projektbaum
Das Fenster "Projekt" zeigt das Projekt als Baum. Unter dem Projekt stehen die Ordner der Elemente:
- Raumsituationen: Schallschutz zwischen zwei Räumen mit Trennbauteil und Flanken.
- Aussenwände: Schutz gegen Aussenlärm.
- Haustrennwände: doppelschalige Wände zwischen Häusern.
- Aufzugsschachtwände: Wände von Aufzugsschächten.
Das Kontextmenü (rechte Maustaste) enthält:
- "Neues Element": legt im gewählten Ordner ein neues Element an.
- "Element duplizieren": legt eine Kopie des gewählten Elements an. Ordner, deren Elemente nicht kopiert werden können, melden dies.
- "Element löschen": löscht das gewählte Element nach einer Rückfrage.
Die Liste "Hinweise und Informationen" unter dem Baum zeigt Hinweise, Bemerkungen und Warnungen zum gewählten Element, zum Beispiel fehlerhafte Eingaben.

## Der Projektdialog
Ein Klick auf das Projekt im Baum öffnet den Dialog "Projektdaten". Er enthält:
- die Angaben zum Projekt und zur Firma sowie Bemerkungszeilen;
- ein Projektbild und ein Firmenlogo, die aus Bilddateien geladen werden; "Weg" entfernt ein Bild;
- "Firmendaten als Vorlage für neue Projekte verwenden": speichert die Firmendaten für neue Projekte;
- die Listen der Elemente für den Bericht, getrennt nach Raumsituationen, Aussenwänden, Haustrennwänden und Aufzugsschachtwänden;
- die Berichtsoptionen: Deckblatt für jedes Element, Inhaltsverzeichnis, Seitenzahlen mit der ersten Seitenzahl, Variantenvergleiche anhängen.
"Projektbericht erstellen" erstellt den PDF-Bericht der gewählten Elemente mit den gewählten Optionen.

## Extras
Das Menü "Extras" enthält:
- "dB-Rechner...": berechnet die energetische Pegelsumme, das resultierende Schalldämm-Mass aus Teilflächen S [m²] und ihren Schalldämm-Massen, und die Pegeldifferenz L1 - L2. "Leeren" löscht alle Felder; unbrauchbare Eingaben ergeben "Ungültige Eingabe".
- "Nach Aktualisierungen suchen...": fragt mit "Jetzt prüfen" die Versionsseite ab und zeigt die installierte und die verfügbare Version. Nur https-Adressen werden verwendet. "Download-Seite öffnen" öffnet die Seite mit der neuen Version.
- "Spracheditor...": bearbeitet die Sprachdatei des Programms. Sie können Texte suchen ("Suchen:", "Weitersuchen"), Zeilen hinzufügen und löschen und die Datei speichern oder unter einem neuen Namen speichern. Eine Zeile ohne Schlüssel oder ein doppelter Schlüssel verhindert das Speichern. Der Zustand der Prüfsumme wird angezeigt und beim Speichern neu berechnet.

## Bauteilkataloge
Konstruktionen werden aus Katalogen in die Bauteile übernommen. Es gibt drei Kataloge:
- Katalog Massivbau: massive Bauteile.
- Katalog Leichtbau: Leichtbaukonstruktionen.
- Katalog Vorsatzschalen: Vorsatzschalen mit Hohlraum oder auf Dämmschicht, Estriche, Wärmedämm-Verbundsysteme und Verblendmauerwerk.
Im Katalogdialog wählen Sie zuerst eine Kategorie, dann eine Konstruktion, und übernehmen sie mit "Konstruktion übernehmen" in das Bauteil.

Neben dem Sonitus-Katalog kann zu jeder Katalogart ein eigener Benutzerkatalog verwendet werden. Mit der Schaltfläche "..." wählen oder legen Sie den Benutzerkatalog an. Im Bearbeitungsmodus speichern Sie die angezeigte Konstruktion unter einem Kategorie- und Konstruktionsnamen im Benutzerkatalog oder löschen Einträge daraus. Der Sonitus-Katalog selbst kann nicht als Benutzerkatalog verwendet werden. Nicht übernommene Änderungen werden beim Schliessen des Dialogs nachgefragt.

## Hilfe
Das Menü "Hilfe" öffnet dieses Handbuch ("Handbuch") und die Einführung ("Einführung"). "Über Sonitus..." zeigt die Programmversion. Die Schaltfläche "?" eines Fensters und die Taste F1 öffnen den Abschnitt dieses Handbuchs zu dem Fenster oder der Seite, die Sie vor sich haben; die folgenden Abschnitte beschreiben die Fenster der Elemente und Kataloge.
@@ I_FormTab1
## Raumsituation: Seite "Allgemein"
Eine Raumsituation beschreibt zwei Räume und das Bauteil zwischen ihnen. Auf der Seite "Allgemein" geben Sie die Räume ein:
- Der Name der Raumsituation steht im Projektbaum, im Ergebnisfeld und im Bericht.
- "Raum 1" ist der Senderaum, "Raum 2" der Empfangsraum. Zu jedem Raum geben Sie eine Bezeichnung und die Abmessungen L, W und H in m ein. Das Volumen wird daraus berechnet; mit "Volumen" geben Sie es selbst ein.
- "Versatz von Raum 2" verschiebt Raum 2 gegenüber Raum 1 entlang der Achsen, mit dem Schieber oder als Wert in m; "0" setzt den Versatz zurück.
- "Geometrie des Trennbauteils" zeigt die Fläche des Trennbauteils, aus den Räumen berechnet oder als eigene Eingabe.
Ob die Räume nebeneinander (Trennwand) oder übereinander (Trenndecke) liegen, wählen Sie beim Anlegen des Elements; im Bearbeitungsfenster bleibt es fest.

Die 3D-Ansicht zeigt die Räume mit Trennbauteil und Flanken. Mit gedrückter linker Maustaste drehen Sie die Ansicht, mit der rechten verschieben Sie sie; das Mausrad und der Schieber neben der Ansicht zoomen, ein Doppelklick stellt die Anfangsansicht wieder her. Unter "Darstellung" wählen Sie, was gezeigt wird (Trennbauteil, Flanken, Namen, Achsen, Lautsprecher), die Transparenz und die Helligkeit (+/-); ein Klick auf ein Farbfeld öffnet die Wahl von Farbe und Textur. ">>>" zeigt statt der Ansicht die Beschreibung und den Grundriss, ein JPEG-Bild, das ein Klick auf den Verweis lädt und "X" wieder entfernt.

"OK" übernimmt die Änderungen in das Element, "Abbrechen" schliesst das Fenster ohne sie. "Drucken" erstellt den Bericht des Elements; solange Änderungen nicht übernommen sind, ist er gesperrt.

@@ I_FormTab2
## Raumsituation: Trennbauteil
Die zweite Seite trägt den Namen des Trennbauteils. Oben wählen Sie die Bauart:
- Massivbauteil: die Schichten mit Dicke d [m] und Rohdichte [kg/m³]. Das Kontextmenü der Tabelle bietet Putze, Wandarten, Dicken und Mörtel als Vorgaben und kopiert Schichten in andere Tabellen. "DB" öffnet den Katalog Massivbau.
- Leichtbau: Rw, C und Ctr mit Beschreibung und Bild der Konstruktion, meist aus dem Katalog Leichtbau ("DB").
- Die Vorsatzschalen in Raum 1 und in Raum 2 schalten Sie mit ihrem Kästchen ein. Ihre Verbesserung Delta RD,w kommt aus dem Katalog Vorsatzschalen oder dem Vorsatzschalen-Rechner; das Kontextmenü der Zeile öffnet den Rechner und kopiert Vorsatzschalen.
Rechts stehen die Geometrie (die Fläche Ss, berechnet oder eingegeben) und die Kennwerte des Trennbauteils: m', K, RDd,w, Rw / C / Ctr, Delta RDd,w und bei einer Decke Ln,w,eq und die Trittschallverbesserung Delta Lw. Ein angekreuzter Wert ist eine eigene Eingabe und ersetzt den berechneten; die Liste "Hinweise und Informationen" nennt jede eigene Eingabe.

@@ I_FormTab3
## Raumsituation: Flanken F1 bis F4
Jede der vier Flanken hat eine eigene Seite. Ein Klick auf das Symbol links schaltet die Flanke ein oder aus; eine ausgeschaltete Flanke zählt in der Berechnung nicht.
- "Flanke und Stossstelle": die Verbindung von Flanke und Trennbauteil; die Bilder zeigen die möglichen Stossstellen mit entkoppelter Flanke oder entkoppeltem Trennbauteil.
- Die Flanke in Raum 1 (F) und in Raum 2 (f): Bauart, Schichten oder Leichtbauwerte und Vorsatzschale wie beim Trennbauteil; "DB" öffnet den passenden Katalog. "Flanke f wie Flanke F" (f1 wie F1 usw.) übernimmt für Raum 2 die Konstruktion aus Raum 1.
- "Kennwerte": Flächen, Kantenlänge und Stossstellendämm-Masse Kij der Flanke; angekreuzte Werte sind eigene Eingaben.

@@ I_FormTab4
## Raumsituation: Ergebnisse
Die Seite "Ergebnisse" zeigt das Ergebnis der letzten Berechnung.
- "Übersicht": das Bau-Schalldämm-Mass R'w, die Standard-Schallpegeldifferenz DnT,w in beiden Richtungen (die massgebende fett) und bei einer Decke die Trittschallpegel L'n,w und L'nT,w, jeweils mit dem Sicherheitsabzug u-prog. Diagramm und Tabelle zeigen die Übertragungswege, das Trennbauteil und die Flankenwege; "Werte in %" zeigt ihre Anteile.
- R'w, R'w + C oder R'w + Ctr (und L'n,w oder L'n,w + CI) wählen den Wert, der bewertet wird.
- "Bewertung": Gebäudeart und Bauteilart bestimmen Anforderung und Empfehlung; die Bilder zeigen, ob das Ergebnis sie erfüllt.
- "Bericht": was der Bericht des Elements enthält.

@@ AW_FormTab1
## Aussenwand: Seite "Allgemein"
Eine Aussenwand beschreibt den Schutz eines Raums gegen Aussenlärm.
- Der Name steht im Projektbaum, im Ergebnisfeld und im Bericht.
- "Anschluss der Flanken an die Aussenwand": für jede raumseitige Flanke f1 bis f4 die Art ihres Anschlusses, 0 bis 3, wie die Bilder zeigen.
- Der Raum: Bezeichnung und Abmessungen L, W und H in m; das Volumen wird daraus berechnet.
Die 3D-Ansicht zeigt Aussenwand, Flanken und Elemente (Fenster, Türen) mit dem Aussenlärmpegel La. Die linke Maustaste dreht sie, die rechte verschiebt sie, Mausrad und Schieber zoomen, ein Doppelklick stellt die Anfangsansicht wieder her. Die Kästchen wählen, was gezeigt wird; ein Klick auf ein Farbfeld öffnet die Wahl von Farbe und Textur. ">>>" zeigt die Beschreibung und den Grundriss.

"OK" übernimmt die Änderungen in das Element, "Abbrechen" schliesst das Fenster ohne sie. "Drucken" erstellt den Bericht des Elements; solange Änderungen nicht übernommen sind, ist er gesperrt.

@@ AW_FormTab2
## Aussenwand: Konstruktion, Elemente und Lärmpegel
Die zweite Seite trägt den Namen der Konstruktion der Aussenwand.
- "Konstruktionen": die Bauart (Massivbauteil oder Leichtbau), die Schichten mit d [m] und Rohdichte [kg/m³] oder die Leichtbauwerte, die Vorsatzschale aussen und raumseitig; "DB" öffnet den Katalog. Rechts die Geometrie: die Fläche der Aussenwand aus L und H oder eingegeben, RDd,w und Delta RDd,w als eigene Eingabe.
- "Elemente und Lärmpegelbereich": Fenster, Türen und andere Elemente mit eigener Fläche, als Flächen-, Linien- und Punktelemente mit Rw, C und Ctr und ihrer Lage hy und lz. Das Kontextmenü der Tabellen fügt Elemente ein und löscht sie. Der Lärmpegelbereich oder der eingegebene massgebliche Aussenlärmpegel La bestimmt die Anforderung.

@@ AW_FormTab3
## Aussenwand: Flanken F1 bis F4
Jede der vier Flanken hat eine eigene Seite: die äussere Konstruktion (F) und die raumseitige (f) mit ihren Vorsatzschalen, die Kopplung oder "keine Flanke". "Fn wie Aussenwand" übernimmt die Konstruktion der Aussenwand. Liegt die Flanke selbst an der Fassade, hat sie einen eigenen Aussenlärm ("Aussenlärm der Flanke"), der nicht über dem der Aussenwand liegen darf, und eigene Elemente. "Übersicht Flanke" zeigt die Werte der Flanke und ihrer Übertragungswege.

@@ AW_FormTab4
## Aussenwand: Ergebnisse
Die Seite "Ergebnisse" zeigt das resultierende Schalldämm-Mass R'w (mit C oder Ctr, wenn gewählt), die Anteile der Übertragungswege, die Anforderung aus dem Aussenlärmpegel und die Bewertung. Unter "Bewertung" wählen Sie die Raumart, nach der sich die Anforderung richtet.

@@ II_FormTab1
## Haustrennwand: Seite "Allgemein"
Eine Haustrennwand ist eine zweischalige Wand zwischen zwei Häusern.
- Name, Übertragungssituation (ob Bodenplatte und Aussenwände durchgehen) und Gebäude mit oder ohne Keller.
- Für das untere und das obere Geschoss das Volumen V [m³] des Empfangsraums und die Fläche S [m²] der Trennwand; "Fugenbreite mindestens 50 mm", wenn die Fuge so breit ist.
- Rechts die Schichten der Schale von Haus 1 mit d [m] und Rohdichte [kg/m³] und die flächenbezogenen Massen m' [kg/m²] der Flankenbauteile. Mit "Schale wie Haus 1" und "Flanken wie Haus 1" übernimmt Haus 2 die Werte von Haus 1, sonst bekommt es eigene.
- Die Beschreibung und ">>>" mit dem Grundriss wie bei den anderen Elementen.
"OK" übernimmt die Änderungen, "Abbrechen" schliesst ohne sie, "Drucken" erstellt den Bericht des Elements.

@@ II_FormTab2
## Haustrennwand: Ergebnisse
Die Seite "Ergebnisse" zeigt für das untere und das obere Geschoss das Bau-Schalldämm-Mass R'w,2 und die Standard-Schallpegeldifferenz DnT,w mit dem gewählten Spektrum-Anpassungswert und dem Sicherheitsbeiwert, dazu die Masse beider Schalen und die Zuschläge Delta Rw,Tr der Übertragungssituation. Unter "Eingaben und Korrekturen" ersetzen eigene Werte (m'Tr,1, R'w,1 aus einem Prüfzeugnis, Delta Rw,Tr, m'f,m, Korrektur K, Sicherheitsbeiwert) die berechneten.

@@ II_FormTab3
## Haustrennwand: Bewertung
Die Seite "Bewertung" stellt R'w,2 und DnT,w der beiden Geschosse den Anforderungen und Empfehlungen gegenüber; die Bilder zeigen, ob sie erfüllt sind.

@@ LW_FormTab1
## Aufzugsschachtwand
Eine Aufzugsschachtwand trennt einen Aufzugsschacht von schutzbedürftigen Räumen.
- "Bauteilauswahl": die Art des Bauteils.
- "Aufzug ohne Triebwerksraum": die Einbausituation, die Lage des Aufzugsschachts, ob schutzbedürftige Räume am Schacht liegen, und der Aufbau der Schachtwand, der Treppenraumwand und der zweischaligen Schachtwand. Für jede Wand zeigt die Seite die vorhandene und die erforderliche flächenbezogene Masse m' [kg/m²] und ob sie genügt.
- "Beschreibung": ein freier Text zum Element und der Grundriss.
"OK" übernimmt die Änderungen, "Abbrechen" schliesst ohne sie, "Drucken" erstellt den Bericht des Elements.

@@ I_FormDBm
## Katalog Massivbau
Der Katalog Massivbau enthält massive Bauteile mit ihren Schichten. Der Dialog öffnet sich mit dem Knopf "DB" einer Schichttabelle.
- "Sonitus-Katalog laden" und "Benutzerkatalog laden" öffnen den Katalog zur Auswahl. Nach Kategorie und Konstruktion zeigen die Tabellen die Schichten mit Dicke und Rohdichte, dazu C und Ctr.
- "Konstruktion übernehmen" schreibt die Konstruktion in das Bauteil und schliesst den Dialog.
- "Benutzerkatalog bearbeiten": "In Benutzerkatalog speichern" legt die Konstruktion des Bauteils unter einem Kategorie- und Konstruktionsnamen ab, "Eintrag löschen" entfernt den gewählten Eintrag. Der Knopf "..." wählt den Benutzerkatalog oder legt ihn an.
Eine nicht übernommene Auswahl wird beim Schliessen nachgefragt.

@@ I_FormDBl
## Katalog Leichtbau
Der Katalog Leichtbau enthält Leichtbaukonstruktionen mit ihren Kennwerten: für ein Trennbauteil Rw, C und Ctr, für eine Flanke Dn,f,w, C und Ctr, dazu Beschreibung und Bild. Der Dialog öffnet sich mit dem Knopf "DB" eines Leichtbauteils.
- "Sonitus-Katalog laden" und "Benutzerkatalog laden" öffnen den Katalog zur Auswahl; nach Kategorie und Konstruktion zeigt der Dialog Werte, Beschreibung und Bild.
- "Konstruktion übernehmen" schreibt Werte, Beschreibung und Bild in das Bauteil.
- "Benutzerkatalog bearbeiten": die Konstruktion des Bauteils mit einem Bild aus der Bildliste im Benutzerkatalog speichern oder Einträge daraus löschen. Der Knopf "..." wählt den Benutzerkatalog oder legt ihn an.

@@ I_FormDBp
## Katalog Vorsatzschalen
Der Katalog Vorsatzschalen enthält Vorsatzschalen mit Hohlraum oder auf Dämmschicht, Estriche, Wärmedämm-Verbundsysteme und Verblendmauerwerk mit ihrer Art, dem Schalenabstand oder der dynamischen Steifigkeit und der Flächenmasse, bei Wärmedämm-Verbundsystemen auch Dübel, Klebefläche und Strömungswiderstand. Der Dialog öffnet sich aus dem Vorsatzschalen-Rechner.
- Nach Kategorie und Eintrag gibt "Konstruktion übernehmen" die Werte an den Rechner, der die Verbesserung berechnet.
- "Benutzerkatalog bearbeiten": die Vorsatzschale des Rechners im Benutzerkatalog speichern oder Einträge daraus löschen.

@@ I_FormDBVS_RS I_FormDBVS_AW
## Vorsatzschalen-Rechner
Der Rechner bestimmt die Luftschallverbesserung Delta Rw einer Vorsatzschale (bei Estrichen auch die Trittschallverbesserung Delta Lw). Er öffnet sich über das Kontextmenü einer Vorsatzschalen-Zeile.
- Wählen Sie den Typ der Vorsatzschale und geben Sie Schalenabstand oder dynamische Steifigkeit s' [MN/m³] und die Flächenmasse m' ein; Rw und Flächenmasse m'1 des tragenden Bauteils kommen aus dem Bauteil. Der Rechner zeigt die Resonanzfrequenz f0 und die Verbesserung. Bei Wärmedämm-Verbundsystemen zählen Dübel, Klebefläche F und Strömungswiderstand r.
- Der Katalogknopf holt die Werte aus dem Katalog Vorsatzschalen.
- "OK" übernimmt die Vorsatzschale in das Bauteil, "Abbrechen" schliesst ohne sie.
In der Raumsituation gilt die Verbesserung für das Trennbauteil oder die Flanke der Zeile, bei der Aussenwand für die Wand oder die Flanke.

@@ I_FormRwInput
## Benutzereingabe Rw
Für bestimmte wärmedämmende Lochziegel und Lochsteine gilt das Massegesetz nicht: sie erreichen eine deutlich geringere Schalldämmung. Für ein solches Mauerwerk öffnet sich dieser Dialog.
- "Schalldämm-Mass nach Massegesetz" zeigt den Wert aus der Flächenmasse, "Vorgeschlagener Abzug" die empfohlene Minderung und "Korrigierte Werte" Rw, C und Ctr, die übernommen werden; passen Sie sie den Angaben des Herstellers an.
- "Stossstellen": die Stossstellendämm-Masse Kij werden mit der Flächenmasse berechnet; bei Lochziegeln mit geringer Längsleitung können sie höher liegen.
- "Werte übernehmen" schreibt die Werte als Benutzerwerte in das Bauteil.

@@ Texture_Form
## Farbe und Textur
Der Dialog wählt das Aussehen einer Fläche der 3D-Ansicht. Er öffnet sich mit einem Klick auf ein Farbfeld unter der Ansicht.
- "Farbe wählen" legt die Farbe der Fläche fest.
- Eine Textur aus der Bildliste legt ein Bild auf die Fläche, "Keine Textur" nimmt es weg. Der Zoomfaktor bestimmt die Grösse des Bildes auf der Fläche, der Knopf daneben setzt ihn zurück; die Schieber verschieben die Vorschau.
- Die Vorschau zeigt eine Fläche von 1 x 1 m oder 3 x 3 m.
- "OK" übernimmt die Wahl, "Abbrechen" verwirft sie.

@@ I_FormComp II_FormComp AW_FormComp LW_FormComp
## Variantenvergleich
Der Variantenvergleich stellt die Elemente eines Ordners nebeneinander. Er öffnet sich mit einem Doppelklick auf den Ordner im Projektbaum.
- "Varianten im Projekt" listet die Elemente des Ordners, "Verglichene Varianten" die verglichenen. Die Pfeilknöpfe nehmen die markierten oder alle Varianten in den Vergleich auf oder wieder heraus; die Pfeile rechts verschieben die markierte Variante nach oben oder unten.
- "Tabelle" zeigt die Werte der verglichenen Varianten, "Diagramm" ihre Hauptergebnisse, höchstens 10 Varianten. Die rechte Maustaste kopiert Tabelle oder Diagramm in die Zwischenablage.
- Der Druckknopf erstellt den Bericht des Vergleichs. Ein geöffnetes Bearbeitungsfenster mit nicht übernommenen Änderungen wird vorher gemeldet.
)"},

    {"Sonitus_Introduction_fr.pdf", "Sonitus - Introduction", true, "", R"(
# Sonitus - Introduction

Sonitus calcule l'isolation acoustique des éléments de construction dans les bâtiments. Les calculs d'un projet de construction sont réunis dans un projet et enregistrés dans un fichier de projet (*.son).

## Premier démarrage
Au premier démarrage, vous choisissez la langue du programme : Deutsch (Deutschland), Deutsch (Schweiz) ou Français. Vous choisissez ensuite la norme de calcul : DIN EN 12354 / DIN 4109-2 ou SIA 181. Les deux réglages sont enregistrés et peuvent être modifiés plus tard dans le menu « Options ».

## Premiers pas
- Dans la fenêtre de démarrage « Bienvenue dans Sonitus », choisissez un nouveau projet, un fichier de projet ou l'un des projets d'exemple.
- Pour découvrir le programme, ouvrez un projet d'exemple : choisissez-le dans la liste « Projets d'exemple » et cliquez sur « Ouvrir l'exemple ».
- À gauche, l'arbre du projet montre les dossiers du projet. Le menu contextuel d'un dossier crée un nouveau calcul avec « Nouvel élément ».
- La liste « Remarques et informations » sous l'arbre montre les remarques de l'élément choisi.
- Enregistrez le projet avec « Enregistrer le projet » ou « Enregistrer le projet sous... » dans le menu « Fichier ». Enregistrez les projets d'exemple dans un dossier à vous.

## Aide supplémentaire
Le bouton « ? » d'une fenêtre et la touche F1 ouvrent l'aide de la fenêtre ou de la page affichée. Le manuel complet s'ouvre dans le menu « Aide » avec « Manuel ».
)"},

    {"Sonitus_Manual_fr.pdf", "Sonitus - Manuel", true,
     R"(Le manuel complet s'ouvre dans le menu « Aide » avec « Manuel ».)",
     R"(
# Sonitus - Manuel

Sonitus calcule l'isolation acoustique des éléments de construction dans les bâtiments : situations de locaux, murs extérieurs, murs mitoyens doubles et murs de gaine d'ascenseur. Les calculs d'un projet de construction forment un projet, enregistré dans un fichier de projet (*.son).

## Démarrage du programme
Tant qu'aucune langue n'est choisie, Sonitus affiche au démarrage le choix « Sprache / Langue » avec Deutsch (Deutschland), Deutsch (Schweiz) et Français. Tant qu'aucune norme de calcul n'est choisie, le choix de la norme suit : DIN EN 12354 / DIN 4109-2 ou SIA 181. Si Sonitus est lancé avec un fichier de projet, il ouvre ce projet ; sinon la fenêtre de démarrage apparaît.

La langue et la norme se modifient dans le menu « Options » avec « Langue... » et « Norme de calcul... », ou d'un clic sur l'indication de la langue et de la norme dans la fenêtre principale. Un projet ouvert est alors fermé après confirmation.

## Fenêtre de démarrage
La fenêtre « Bienvenue dans Sonitus » propose :
- « Nouveau projet » : crée un projet vide.
- « Ouvrir un projet... » : ouvre un fichier de projet.
- « Projets d'exemple » : la liste des exemples fournis ; « Ouvrir l'exemple » ouvre l'exemple choisi.
- « Ouvrir le manuel » : ouvre ce manuel.
Si la fenêtre est fermée, la fenêtre principale reste sans projet.

## Projets
Le menu « Fichier » et les boutons « Nouveau », « Ouvrir » et « Enregistrer » de la barre d'outils contiennent les commandes de projet :
- « Nouveau projet » crée un nouveau projet. Il reprend les données de l'entreprise du modèle si un modèle est enregistré.
- « Ouvrir un projet... » ouvre un fichier de projet Sonitus (*.son). Un autre fichier ou un fichier manquant est signalé.
- « Enregistrer le projet » et « Enregistrer le projet sous... » écrivent le projet dans un fichier. L'enregistrement dans le dossier des projets d'exemple est refusé ; choisissez un autre dossier.
- « Projets récents » montre les derniers fichiers de projet utilisés (jusqu'à dix).
- La fermeture du projet et la fin du programme demandent si les modifications doivent être enregistrées.

## L'arbre du projet
La fenêtre « Projet » montre le projet sous forme d'arbre. Sous le projet se trouvent les dossiers des éléments :
- Situations de locaux : isolation entre deux locaux, avec l'élément de séparation et les flancs.
- Murs extérieurs : protection contre le bruit extérieur.
- Murs mitoyens doubles : murs à deux parois entre maisons.
- Murs de gaine d'ascenseur.
Le menu contextuel (bouton droit de la souris) contient :
- « Nouvel élément » : crée un nouvel élément dans le dossier choisi.
- « Dupliquer l'élément » : crée une copie de l'élément choisi. Les dossiers dont les éléments ne peuvent pas être copiés le signalent.
- « Supprimer l'élément » : supprime l'élément choisi après confirmation.
La liste « Remarques et informations » sous l'arbre montre les remarques, indications et avertissements de l'élément choisi, par exemple des saisies erronées.

## La fenêtre du projet
Un clic sur le projet dans l'arbre ouvre la fenêtre des données du projet. Elle contient :
- les données du projet et de l'entreprise ainsi que des lignes de remarques ;
- une image du projet et un logo de l'entreprise, chargés depuis des fichiers d'image ;
- l'option d'utiliser les données de l'entreprise comme modèle pour les nouveaux projets ;
- les listes des éléments du rapport, séparées en situations de locaux, murs extérieurs, murs mitoyens doubles et murs de gaine d'ascenseur ;
- les options du rapport : page de garde pour chaque élément, table des matières, numéros de page avec le premier numéro, comparaisons de variantes en annexe.
« Créer le rapport du projet » crée le rapport PDF des éléments choisis avec les options choisies.

## Outils
Le menu « Outils » contient :
- « Calculatrice dB... » : calcule la somme énergétique des niveaux, l'indice d'affaiblissement composite à partir des surfaces partielles S [m²] et de leurs indices, et la différence de niveaux L1 - L2. « Effacer » vide tous les champs ; des saisies inutilisables donnent « Saisie non valable ».
- « Rechercher des mises à jour... » : interroge la page des versions avec « Vérifier » et affiche la version installée et la version disponible. Seules les adresses https sont utilisées. « Ouvrir la page de téléchargement » ouvre la page de la nouvelle version.
- « Éditeur de langues... » : modifie le fichier de langues du programme. Vous pouvez rechercher des textes, ajouter et supprimer des lignes, enregistrer le fichier ou l'enregistrer sous un autre nom. Une ligne sans clé ou une clé en double empêche l'enregistrement. L'état de la somme de contrôle est affiché ; elle est recalculée à l'enregistrement.

## Catalogues de constructions
Les constructions sont reprises des catalogues dans les éléments. Il y a trois catalogues :
- Catalogue construction massive : éléments massifs.
- Catalogue construction légère : constructions légères.
- Catalogue des doublages : doublages avec vide ou sur couche isolante, chapes, isolations thermiques extérieures crépies et maçonneries de parement.
Dans la fenêtre du catalogue, choisissez d'abord une catégorie, puis une construction, et reprenez-la dans l'élément avec « Reprendre la construction ».

En plus du catalogue Sonitus, un catalogue utilisateur propre peut être utilisé pour chaque type de catalogue. Le bouton « ... » choisit ou crée le catalogue utilisateur. En mode d'édition, vous enregistrez la construction affichée sous un nom de catégorie et de construction dans le catalogue utilisateur, ou vous en supprimez des entrées. Le catalogue Sonitus lui-même ne peut pas servir de catalogue utilisateur. À la fermeture de la fenêtre, les modifications non reprises sont signalées.

## Aide
Le menu « Aide » ouvre ce manuel (« Manuel ») et l'introduction (« Introduction »). « À propos de Sonitus... » affiche la version du programme. Le bouton « ? » d'une fenêtre et la touche F1 ouvrent la section de ce manuel consacrée à la fenêtre ou à la page affichée ; les sections suivantes décrivent les fenêtres des éléments et des catalogues.
@@ I_FormTab1
## Situation de locaux : page « Général »
Une situation de locaux décrit deux locaux et l'élément qui les sépare. La page « Général » décrit les locaux :
- Le nom de la situation figure dans l'arbre du projet, dans le panneau des résultats et dans le rapport.
- Le local 1 est le local d'émission, le local 2 le local de réception. Pour chacun, saisissez une désignation et les dimensions L, W et H en m. Le volume en est calculé ; avec « Volume », vous le saisissez vous-même.
- « Décalage du local 2 » déplace le local 2 par rapport au local 1 le long des axes, avec le curseur ou une valeur en m ; « 0 » annule le décalage.
- « Géométrie de l'élément séparatif » montre sa surface, calculée à partir des locaux ou saisie.
Vous choisissez à la création de l'élément si les locaux sont côte à côte (paroi séparative) ou superposés (plancher séparatif) ; la fenêtre d'édition ne le change plus.

La vue 3D montre les locaux avec l'élément séparatif et les flancs. Le bouton gauche de la souris fait tourner la vue, le bouton droit la déplace ; la molette et le curseur à côté de la vue zooment, un double clic rétablit la vue de départ. Sous « Affichage », les cases choisissent ce qui est montré (élément séparatif, flancs, noms, axes, haut-parleur), la transparence et la luminosité (+/-) ; un clic sur un champ de couleur ouvre le choix de la couleur et de la texture. « >>> » montre à la place de la vue la description et le plan, une image JPEG chargée d'un clic sur le lien et retirée avec « X ».

« OK » reprend les modifications dans l'élément, « Annuler » ferme la fenêtre sans elles. « Imprimer » crée le rapport de l'élément ; tant que des modifications ne sont pas reprises, il est bloqué.

@@ I_FormTab2
## Situation de locaux : élément séparatif
La deuxième page porte le nom de l'élément séparatif. En haut, choisissez le type de construction :
- Élément massif : les couches avec l'épaisseur d [m] et la masse volumique [kg/m³]. Le menu contextuel du tableau propose enduits, types de murs, épaisseurs et mortiers et copie des couches vers d'autres tableaux. « DB » ouvre le catalogue construction massive.
- Construction légère : Rw, C et Ctr avec la description et l'image de la construction, le plus souvent du catalogue construction légère (« DB »).
- Les doublages dans le local 1 et dans le local 2 s'activent par leur case. Leur amélioration Delta RD,w vient du catalogue des doublages ou du calculateur de doublages ; le menu contextuel de la ligne ouvre le calculateur et copie des doublages.
À droite figurent la géométrie (la surface Ss, calculée ou saisie) et les valeurs de l'élément séparatif : m', K, RDd,w, Rw / C / Ctr, Delta RDd,w et, pour un plancher, Ln,w,eq et l'amélioration aux bruits de choc Delta Lw. Une valeur cochée est une saisie propre et remplace la valeur calculée ; la liste « Remarques et informations » nomme chaque saisie propre.

@@ I_FormTab3
## Situation de locaux : flancs F1 à F4
Chacun des quatre flancs a sa page. Un clic sur le symbole à gauche active ou désactive le flanc ; un flanc désactivé ne compte pas dans le calcul.
- « Flanc et jonction » : la liaison du flanc à l'élément séparatif ; les images montrent les jonctions possibles, avec flanc ou élément séparatif désolidarisé.
- Le flanc dans le local 1 (F) et dans le local 2 (f) : type de construction, couches ou valeurs de construction légère et doublage, comme pour l'élément séparatif ; « DB » ouvre le catalogue correspondant. « Flanc f identique à F » reprend pour le local 2 la construction du local 1.
- Les valeurs : surfaces, longueur de l'arête et indices de réduction aux jonctions Kij du flanc ; les valeurs cochées sont des saisies propres.

@@ I_FormTab4
## Situation de locaux : résultats
La page « Résultats » montre le résultat du dernier calcul.
- « Synthèse » : l'indice d'affaiblissement apparent R'w, l'isolement standardisé DnT,w dans les deux sens (le sens déterminant en gras) et, pour un plancher, les niveaux de bruit de choc L'n,w et L'nT,w, chacun avec la marge de sécurité u-prog. Le diagramme et le tableau montrent les chemins de transmission, l'élément séparatif et les chemins par les flancs ; l'affichage en % montre leurs parts.
- R'w, R'w + C ou R'w + Ctr (et L'n,w ou L'n,w + CI) choisissent la valeur évaluée.
- « Évaluation » : le type de bâtiment et le type d'élément déterminent l'exigence et la recommandation ; les images montrent si le résultat les respecte.
- « Rapport » : ce que contient le rapport de l'élément.

@@ AW_FormTab1
## Paroi extérieure : page « Général »
Une paroi extérieure décrit la protection d'un local contre le bruit extérieur.
- Le nom figure dans l'arbre du projet, dans le panneau des résultats et dans le rapport.
- « Jonction des flancs à la paroi extérieure » : pour chaque flanc côté local f1 à f4, le type de jonction, de 0 à 3, comme le montrent les images.
- Le local : désignation et dimensions L, W et H en m ; le volume en est calculé.
La vue 3D montre la paroi extérieure, les flancs et les éléments (fenêtres, portes) avec le niveau de bruit extérieur La. Le bouton gauche de la souris la fait tourner, le bouton droit la déplace, la molette et le curseur zooment, un double clic rétablit la vue de départ. Les cases choisissent ce qui est montré ; un clic sur un champ de couleur ouvre le choix de la couleur et de la texture. « >>> » montre la description et le plan.

« OK » reprend les modifications dans l'élément, « Annuler » ferme la fenêtre sans elles. « Imprimer » crée le rapport de l'élément ; tant que des modifications ne sont pas reprises, il est bloqué.

@@ AW_FormTab2
## Paroi extérieure : construction, éléments et niveau de bruit
La deuxième page porte le nom de la construction de la paroi extérieure.
- « Constructions » : le type de construction (élément massif ou construction légère), les couches avec d [m] et masse volumique [kg/m³] ou les valeurs de construction légère, le doublage extérieur et côté local ; « DB » ouvre le catalogue. À droite, la géométrie : la surface de la paroi à partir de L et H ou saisie, RDd,w et Delta RDd,w en saisie propre.
- « Éléments et niveau de bruit » : fenêtres, portes et autres éléments ayant une surface propre, en éléments de surface, linéaires et ponctuels avec Rw, C et Ctr et leur position hy et lz. Le menu contextuel des tableaux insère et supprime des éléments. La zone de bruit ou le niveau de bruit extérieur La saisi détermine l'exigence.

@@ AW_FormTab3
## Paroi extérieure : flancs F1 à F4
Chacun des quatre flancs a sa page : la construction extérieure (F) et celle côté local (f) avec leurs doublages, le couplage ou « pas de flanc ». « Fn comme la paroi extérieure » reprend la construction de la paroi. Si le flanc se trouve lui-même en façade, il a son propre bruit extérieur (« Bruit extérieur du flanc »), qui ne peut dépasser celui de la paroi extérieure, et ses propres éléments. « Synthèse du flanc » montre les valeurs du flanc et de ses chemins de transmission.

@@ AW_FormTab4
## Paroi extérieure : résultats
La page « Résultats » montre l'indice d'affaiblissement résultant R'w (avec C ou Ctr s'il est choisi), les parts des chemins de transmission, l'exigence tirée du niveau de bruit extérieur et l'évaluation. Sous « Évaluation », choisissez le type de local dont dépend l'exigence.

@@ II_FormTab1
## Mur mitoyen double : page « Général »
Un mur mitoyen double est un mur à deux parois entre deux maisons.
- Le nom, la situation de transmission (radier et murs extérieurs continus ou séparés) et les bâtiments avec ou sans sous-sol.
- Pour l'étage inférieur et l'étage supérieur, le volume V [m³] du local de réception et la surface S [m²] du mur ; « Largeur du joint d'au moins 50 mm » si le joint est aussi large.
- À droite, les couches de la paroi de la maison 1 avec d [m] et masse volumique [kg/m³] et les masses surfaciques m' [kg/m²] des éléments latéraux. Avec « Paroi comme maison 1 » et « Flancs comme maison 1 », la maison 2 reprend les valeurs de la maison 1 ; sinon elle reçoit les siennes.
- La description et « >>> » avec le plan, comme pour les autres éléments.
« OK » reprend les modifications, « Annuler » ferme sans elles, « Imprimer » crée le rapport de l'élément.

@@ II_FormTab2
## Mur mitoyen double : résultats
La page « Résultats » montre pour l'étage inférieur et l'étage supérieur l'indice d'affaiblissement R'w,2 et l'isolement standardisé DnT,w avec le terme d'adaptation choisi et le terme de sécurité, ainsi que la masse des deux parois et les suppléments Delta Rw,Tr de la situation de transmission. Sous « Saisies et corrections », des valeurs propres (m'Tr,1, R'w,1 selon un certificat d'essai, Delta Rw,Tr, m'f,m, correction K, terme de sécurité) remplacent les valeurs calculées.

@@ II_FormTab3
## Mur mitoyen double : évaluation
La page « Évaluation » compare R'w,2 et DnT,w des deux étages aux exigences et aux recommandations ; les images montrent si elles sont respectées.

@@ LW_FormTab1
## Paroi de gaine d'ascenseur
Une paroi de gaine d'ascenseur sépare une gaine d'ascenseur de locaux à protéger.
- « Choix de l'élément » : le type d'élément.
- « Ascenseur sans local des machines » : la situation de montage, la position de la gaine, la présence de locaux à protéger contre la gaine et la composition de la paroi de gaine, du mur de la cage d'escalier et de la paroi de gaine double. Pour chaque paroi, la page montre la masse surfacique existante et requise m' [kg/m²] et si elle suffit.
- « Description » : un texte libre sur l'élément et le plan.
« OK » reprend les modifications, « Annuler » ferme sans elles, « Imprimer » crée le rapport de l'élément.

@@ I_FormDBm
## Catalogue construction massive
Le catalogue construction massive contient des éléments massifs avec leurs couches. La fenêtre s'ouvre avec le bouton « DB » d'un tableau de couches.
- « Charger le catalogue Sonitus » et « Charger le catalogue utilisateur » ouvrent le catalogue pour le choix. Après la catégorie et la construction, les tableaux montrent les couches avec épaisseur et masse volumique, ainsi que C et Ctr.
- « Reprendre la construction » écrit la construction dans l'élément et ferme la fenêtre.
- « Modifier le catalogue utilisateur » : « Enregistrer dans le catalogue utilisateur » range la construction de l'élément sous un nom de catégorie et de construction, « Supprimer l'entrée » retire l'entrée choisie. Le bouton « ... » choisit ou crée le catalogue utilisateur.
Un choix non repris est signalé à la fermeture.

@@ I_FormDBl
## Catalogue construction légère
Le catalogue construction légère contient des constructions légères avec leurs valeurs : pour un élément séparatif Rw, C et Ctr, pour un flanc Dn,f,w, C et Ctr, ainsi que la description et l'image. La fenêtre s'ouvre avec le bouton « DB » d'un élément léger.
- « Charger le catalogue Sonitus » et « Charger le catalogue utilisateur » ouvrent le catalogue pour le choix ; après la catégorie et la construction, la fenêtre montre les valeurs, la description et l'image.
- « Reprendre la construction » écrit les valeurs, la description et l'image dans l'élément.
- « Modifier le catalogue utilisateur » : enregistrer la construction de l'élément avec une image de la liste dans le catalogue utilisateur, ou en supprimer des entrées. Le bouton « ... » choisit ou crée le catalogue utilisateur.

@@ I_FormDBp
## Catalogue des doublages
Le catalogue des doublages contient des doublages sur ossature ou collés sur isolant, des chapes, des isolations thermiques extérieures crépies et des parements maçonnés, avec leur type, l'épaisseur de la lame d'air ou la raideur dynamique et la masse surfacique, pour les isolations extérieures aussi les chevilles, la surface collée et la résistance à l'écoulement. La fenêtre s'ouvre depuis le calculateur de doublages.
- Après la catégorie et l'entrée, « Reprendre la construction » transmet les valeurs au calculateur, qui calcule l'amélioration.
- « Modifier le catalogue utilisateur » : enregistrer le doublage du calculateur dans le catalogue utilisateur ou en supprimer des entrées.

@@ I_FormDBVS_RS I_FormDBVS_AW
## Calculateur de doublages
Le calculateur détermine l'amélioration aux bruits aériens Delta Rw d'un doublage (pour les chapes aussi l'amélioration aux bruits de choc Delta Lw). Il s'ouvre par le menu contextuel d'une ligne de doublage.
- Choisissez le type de doublage et saisissez l'épaisseur de la lame d'air ou la raideur dynamique s' [MN/m³] et la masse surfacique m' ; Rw et la masse surfacique m'1 de l'élément porteur viennent de l'élément. Le calculateur montre la fréquence de résonance f0 et l'amélioration. Pour les isolations thermiques extérieures comptent les chevilles, la surface collée F et la résistance à l'écoulement r.
- Le bouton du catalogue reprend les valeurs du catalogue des doublages.
- « OK » reprend le doublage dans l'élément, « Annuler » ferme sans lui.
Dans la situation de locaux, l'amélioration vaut pour l'élément séparatif ou le flanc de la ligne ; pour la paroi extérieure, pour la paroi ou le flanc.

@@ I_FormRwInput
## Saisie de l'utilisateur Rw
Pour certaines briques et blocs perforés à isolation thermique, la loi de masse ne s'applique pas : leur isolation est nettement plus faible. Pour une telle maçonnerie s'ouvre cette fenêtre.
- « Indice d'affaiblissement selon la loi de masse » montre la valeur tirée de la masse surfacique, « Déduction proposée » la réduction recommandée et « Valeurs corrigées » Rw, C et Ctr qui seront repris ; adaptez-les aux données du fabricant.
- « Jonctions » : les indices de réduction aux jonctions Kij sont calculés avec la masse surfacique ; pour les briques perforées à faible transmission longitudinale, ils peuvent être plus élevés.
- « Reprendre les valeurs » écrit les valeurs dans l'élément comme valeurs saisies.

@@ Texture_Form
## Couleur et texture
La fenêtre choisit l'aspect d'une surface de la vue 3D. Elle s'ouvre d'un clic sur un champ de couleur sous la vue.
- « Choisir la couleur » fixe la couleur de la surface.
- Une texture de la liste d'images pose une image sur la surface, « Sans texture » la retire. Le facteur de zoom détermine la taille de l'image sur la surface, le bouton à côté le réinitialise ; les curseurs déplacent l'aperçu.
- L'aperçu montre une surface de 1 x 1 m ou de 3 x 3 m.
- « OK » reprend le choix, « Annuler » l'abandonne.

@@ I_FormComp II_FormComp AW_FormComp LW_FormComp
## Comparaison des variantes
La comparaison des variantes met côte à côte les éléments d'un dossier. Elle s'ouvre d'un double clic sur le dossier dans l'arbre du projet.
- « Variantes du projet » liste les éléments du dossier, « Variantes comparées » ceux qui sont comparés. Les boutons fléchés ajoutent à la comparaison les variantes sélectionnées ou toutes les variantes, ou les en retirent ; les flèches à droite déplacent la variante sélectionnée vers le haut ou vers le bas.
- « Tableau » montre les valeurs des variantes comparées, « Diagramme » leurs résultats principaux, 10 variantes au plus. Le bouton droit de la souris copie le tableau ou le diagramme dans le presse-papiers.
- Le bouton d'impression crée le rapport de la comparaison. Une fenêtre d'édition ouverte avec des modifications non reprises est signalée auparavant.
)"},
};
