#include "ui/ComboBoxText.h"

#include <QCollator>
#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

QString ToQ(const std::string& text) { return QString::fromStdString(text); }

} // namespace

int FindStringExact(const QComboBox* box, const std::string& text)
{
    const QString wanted = ToQ(text);
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i).compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The order of a sorted box: by the language's rules, ignoring case. A box
// filled at once is sorted by keys, one made per entry.
QCollatorSortKey SortKey(const QCollator& collator, const QString& entry)
{
    return collator.sortKey(entry.toCaseFolded());
}

int AddString(QComboBox* box, const std::string& text)
{
    const QString entry = ToQ(text);
    int at = box->count();
    if (box->property("sorted").toBool()) {
        const QCollator collator;
        const QString folded = entry.toCaseFolded();
        at = 0;
        while (at < box->count() && collator.compare(folded, box->itemText(at).toCaseFolded()) >= 0)
            ++at;
    }
    // Adding an entry selects nothing and keeps what an editable box shows
    // (Qt would select the first entry of an empty box).
    const bool noneSelected = box->currentIndex() < 0;
    const QString typed = box->isEditable() ? box->currentText() : QString();
    box->insertItem(at, entry);
    if (noneSelected)
        box->setCurrentIndex(-1);
    if (box->isEditable() && box->currentText() != typed)
        box->setEditText(typed);
    return at;
}

void AddStrings(QComboBox* box, const std::vector<std::string>& texts, bool skipEqual)
{
    if (box->count() > 0) {
        for (const std::string& text : texts)
            if (!skipEqual || FindStringExact(box, text) < 0)
                AddString(box, text);
        return;
    }
    QStringList entries;
    QSet<QString> seen;
    for (const std::string& text : texts) {
        const QString entry = ToQ(text);
        if (!skipEqual || !seen.contains(entry.toCaseFolded())) {
            seen.insert(entry.toCaseFolded());
            entries.append(entry);
        }
    }
    // A stable sort puts equal entries in the order they came, as adding
    // them one by one after their equals does.
    if (box->property("sorted").toBool()) {
        const QCollator collator;
        std::vector<std::pair<QCollatorSortKey, QString>> keyed;
        keyed.reserve(entries.size());
        for (const QString& entry : entries)
            keyed.emplace_back(SortKey(collator, entry), entry);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
        for (qsizetype i = 0; i < entries.size(); ++i)
            entries[i] = keyed[static_cast<size_t>(i)].second;
    }
    const QString typed = box->isEditable() ? box->currentText() : QString();
    box->insertItems(0, entries);
    box->setCurrentIndex(-1);
    if (box->isEditable())
        box->setEditText(typed);
}

int SelectString(QComboBox* box, const std::string& text)
{
    const QString prefix = ToQ(text);
    // An empty text picks nothing: the first entry would be a choice the
    // user never made (and, for a recording name, a file to overwrite).
    if (prefix.isEmpty()) {
        box->setCurrentIndex(-1);
        if (box->isEditable())
            box->setEditText(QString());
        return -1;
    }
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i).startsWith(prefix, Qt::CaseInsensitive)) {
            box->setCurrentIndex(i);
            return i;
        }
    }
    if (box->isEditable())
        box->setEditText(prefix);
    return -1;
}

std::string GetText(const QComboBox* box)
{
    return box->currentText().toStdString();
}
