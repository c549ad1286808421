#pragma once
// The texts of the help documents (markup: see helpdocs.cpp). The German texts serve
// German and Swiss users alike. The French texts keep a no-break space (U+00A0)
// inside guillemets and before ":" and ";".

struct THelpText {
    const char *FileName;
    const char *Markup;
};

inline constexpr THelpText kHelpTexts[] = {
    {"Sonitus_Introduction.pdf", R"(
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
Das Handbuch öffnen Sie im Menü "Hilfe" mit "Handbuch" oder mit den Schaltflächen "?" in den Dialogen.
)"},

    {"Sonitus_Manual.pdf", R"(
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
Die Schaltfläche "Projektbericht erstellen" meldet in dieser Version, dass Berichte noch nicht erstellt werden können.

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
Das Menü "Hilfe" öffnet dieses Handbuch ("Handbuch") und die Einführung ("Einführung"). "Über Sonitus..." zeigt die Programmversion.
)"},

    {"Sonitus_Introduction_fr.pdf", R"(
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
Le manuel s'ouvre dans le menu « Aide » avec « Manuel » ou avec les boutons « ? » des fenêtres de dialogue.
)"},

    {"Sonitus_Manual_fr.pdf", R"(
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
Dans cette version, la création du rapport de projet signale que les rapports ne peuvent pas encore être créés.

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
Le menu « Aide » ouvre ce manuel (« Manuel ») et l'introduction (« Introduction »). « À propos de Sonitus... » affiche la version du programme.
)"},
};
