// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "communia/latinitas.h"

#include <QApplication>
#include <QFileDialog>
#include <QHash>
#include <QTranslator>

namespace {

// One translation: the context Qt passes to translate, its source text exactly as passed,
// including & and %1, and the Latin that replaces it.
struct Verbum {
    const char* contextus;
    const char* textus;
    const char* latine;
};

// Qt's own words as its sources write them, with their Latin. A folder is a
// "capsa", a file a "plica", as in the program's messages.
constexpr Verbum verba[] = {
    {"QFileDialog", "Look in:", "Quaere in :"},
    {"QFileDialog", "File &name:", "&Nomen plicae :"},
    {"QFileDialog", "Files of type:", "Genus plicarum :"},
    {"QFileDialog", "Directory:", "Capsa :"},
    {"QFileDialog", "&Open", "&Aperire"},
    {"QFileDialog", "&Save", "&Servare"},
    {"QFileDialog", "&Choose", "&Eligere"},
    {"QFileDialog", "Open", "Aperire"},
    {"QFileDialog", "Save As", "Servare"},
    {"QFileDialog", "Find Directory", "Capsam quaerere"},
    {"QFileDialog", "Back", "Retro"},
    {"QFileDialog", "Go back", "Redire"},
    {"QFileDialog", "Forward", "Porro"},
    {"QFileDialog", "Go forward", "Progredi"},
    {"QFileDialog", "Parent Directory", "Capsa superior"},
    {"QFileDialog", "Go to the parent directory", "Ad capsam superiorem ire"},
    {"QFileDialog", "Create New Folder", "Capsa nova"},
    {"QFileDialog", "Create a New Folder", "Capsam novam facere"},
    {"QFileDialog", "List View", "Index"},
    {"QFileDialog", "Change to list view mode", "Plicas ut indicem ostendere"},
    {"QFileDialog", "Detail View", "Singula"},
    {"QFileDialog", "Change to detail view mode", "Plicas cum singulis ostendere"},
    {"QFileDialog", "Sidebar", "Loca"},
    {"QFileDialog", "List of places and bookmarks", "Loca"},
    {"QFileDialog", "Files", "Plicae"},
    {"QFileDialog", "Recent Places", "Loca recentia"},
    {"QFileDialog", "Show &hidden files", "Plicas &occultas ostendere"},
    {"QFileDialog", "&Rename", "Nomen &mutare"},
    {"QFileDialog", "&Delete", "&Delere"},
    {"QFileDialog", "&New Folder", "Capsa &nova"},
    {"QFileDialog", "New Folder", "Capsa nova"},
    {"QFileDialog", "All Files (*)", "Omnes plicae (*)"},
    {"QFileDialog", "All files (*)", "Omnes plicae (*)"},
    {"QFileDialog", "Directories", "Capsae"},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?",
        "Plica %1 iam est.\nVisne eam delere et novam scribere ?"},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
        "%1\nHanc plicam non invenio.\nNomen plicae inspice."},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
        "%1\nHanc capsam non invenio.\nNomen capsae inspice."},
    {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?",
        "Plicam '%1' mutare non licet.\nVisne eam tamen delere ?"},
    {"QFileDialog", "Are you sure you want to delete '%1'?", "Visne vero '%1' delere ?"},
    {"QFileDialog", "Could not delete directory.", "Capsam delere non possum."},
    {"QFileSystemModel", "Name", "Nomen"},
    {"QFileSystemModel", "Size", "Magnitudo"},
    {"QFileSystemModel", "Type", "Genus"},
    {"QFileSystemModel", "Date Modified", "Mutata"},
    {"QFileSystemModel", "Computer", "Computatrum"},
    {"QAbstractFileIconProvider", "Folder", "Capsa"},
    {"QAbstractFileIconProvider", "Drive", "Discus"},
    {"QAbstractFileIconProvider", "File", "Plica"},
    {"QAbstractFileIconProvider", "%1 File", "Plica %1"},
    {"QAbstractFileIconProvider", "Unknown", "Ignotum"},
    {"QPlatformTheme", "OK", "Bene"},
    {"QPlatformTheme", "Save", "Servare"},
    {"QPlatformTheme", "Open", "Aperire"},
    {"QPlatformTheme", "Cancel", "Cancello"},
    {"QPlatformTheme", "Close", "Claudere"},
    {"QPlatformTheme", "&Yes", "&Ita"},
    {"QPlatformTheme", "&No", "&Non"},
    // the menu of a text field's right button, in the verse field and the help
    {"QLineEdit", "&Undo", "&Revocare"},
    {"QLineEdit", "&Redo", "&Iterare"},
    {"QLineEdit", "Cu&t", "&Excidere"},
    {"QLineEdit", "&Copy", "&Describere"},
    {"QLineEdit", "&Paste", "&Inserere"},
    {"QLineEdit", "Delete", "Delere"},
    {"QLineEdit", "Select All", "Omnia eligere"},
    {"QWidgetTextControl", "&Undo", "&Revocare"},
    {"QWidgetTextControl", "&Redo", "&Iterare"},
    {"QWidgetTextControl", "Cu&t", "&Excidere"},
    {"QWidgetTextControl", "&Copy", "&Describere"},
    {"QWidgetTextControl", "Copy &Link Location", "&Nexum describere"},
    {"QWidgetTextControl", "&Paste", "&Inserere"},
    {"QWidgetTextControl", "Delete", "Delere"},
    {"QWidgetTextControl", "Select All", "Omnia eligere"},
};

// Joins context and text with U+001F, a character neither contains, so different splits cannot
// give the same key; for example, "QPlatformTheme" and "OK" give "QPlatformTheme\x1fOK".
QString clavis(const char* contextus, const char* textus)
{
    return QString::fromLatin1(contextus) + QChar(u'\x1f') + QString::fromUtf8(textus);
}

// The hash is built on the first call only; a function-local static is initialised once even
// across threads. If an entry repeated a context and text, insert would keep the later Latin.
const QHash<QString, QString>& tabula()
{
    static const QHash<QString, QString> t = [] {
        QHash<QString, QString> h;
        for (const Verbum& v : verba)
            h.insert(clavis(v.contextus, v.textus), QString::fromUtf8(v.latine));
        return h;
    }();
    return t;
}

// A translator fed from the table rather than from a loaded translation file.
class Interpres : public QTranslator {
public:
    using QTranslator::QTranslator;
    // With no file loaded, the base class would report itself empty, so this always claims to have
    // contents.
    bool isEmpty() const override { return false; }
    QString translate(const char* contextus, const char* textus, const char* /*disambiguation*/,
        int /*n*/) const override
    {
        // A null string tells Qt to keep its own text. Table misses also give one, because value()
        // returns a default QString. Disambiguation and plural count are ignored, so one source
        // text within a context always gets the same Latin.
        if (!contextus || !textus)
            return {};
        return tabula().value(clavis(contextus, textus));
    }
};

} // namespace

namespace communia {

void latine()
{
    // The static pointer makes later calls return at once. Without an application nothing is
    // installed, so a later call, once one exists, can still do it.
    static Interpres* interpres = nullptr;
    if (interpres || !QCoreApplication::instance())
        return;
    // the desktop's own dialogs would speak the desktop's language
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // Parented to the application, which then owns and deletes it.
    interpres = new Interpres(QCoreApplication::instance());
    QCoreApplication::installTranslator(interpres);
}

QString quaereplicam(QWidget* parent, const QString& titulus, const QString& via, const QString& filtrum, bool servare)
{
    // Puts the Latin in place even if nothing did so at startup.
    latine();
    QFileDialog d(parent, titulus, via, filtrum);
    // Set on this dialog as well as through the application attribute, so the file dialog is
    // always Qt's own.
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(servare ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts a name that does not exist yet; opening accepts only an existing file. In
    // save mode QFileDialog asks before writing over a file, with the Latin question from the
    // table.
    d.setFileMode(servare ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // names only: the sizes and dates of the detailed view are in figures
    d.setViewMode(QFileDialog::List);
    // exec runs a modal event loop until the student answers. Cancelling, or an answer with no
    // file selected, gives an empty string; only the first selected file is returned.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return d.selectedFiles().constFirst();
}

} // namespace communia
