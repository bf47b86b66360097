#include "app/AboutBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "res/Resources.h"
#include "ui/DialogUnits.h"

namespace {

const char* const kNotice[] = {
    "This software uses the lame_enc library under the terms\nof the GNU Lesser Public License. The license text is \n",
    "distributed with this program in file lesser.txt.\n\n",
    "Section 6(b) of the license applies to this application\n",
    "The user may use any version of the liblame_enc.so in place\n",
    "of the supplied version. \n\n",
    "problems - keep the supplied version somewhere safe !).\n\n",
    "The source for liblame_enc.so is available from\n",
    "https://lame.sourceforge.io/\nhttps://sourceforge.net/projects/lame/files/lame/\n\n",
    "LAME MP3 encoder (c) 1998-2003 The LAME Project",
};

QLabel* AddLabel(QWidget* parent, const CDialogUnits& units, const QString& text, QRect place)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(units.ToPixels(place.x(), place.y(), place.width(), place.height()));
    return label;
}

} // namespace

CAboutBox::CAboutBox(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About Kestrune"));
    SetControlId(this, kIdAboutBox);
    setFont(MakeDialogFont());
    const CDialogUnits units(font());
    setFixedSize(units.X(235), units.Y(201));

    auto* icon = new QLabel(this);
    const QRect iconPlace = units.ToPixels(7, 7, 20, 20);
    icon->setGeometry(iconPlace.x(), iconPlace.y(), 32, 32);
    icon->setPixmap(ProgramIcon().pixmap(32, 32));

    AddLabel(this, units, QStringLiteral("Kestrune"), {40, 10, 70, 8});
    AddLabel(this, units, QStringLiteral("Version 0.8.5"), {40, 20, 179, 8});
    AddLabel(this, units, QStringLiteral("This is a beta version, it will have bugs"), {40, 31, 132, 8});
    for (const char* part : kNotice)
        m_strNotice += part;
    QLabel* notice = AddLabel(this, units, QString::fromStdString(m_strNotice), {13, 55, 205, 103});
    SetControlId(notice, kIdLicenceNotice);
    notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The whole notice must show, the credit line included: where the font
    // needs more room than the template gives, the box grows downwards.
    const int extra = std::max(0, notice->sizeHint().height() - notice->height());
    notice->resize(notice->width(), notice->height() + extra);
    setFixedSize(width(), height() + extra);

    auto* frame = new QGroupBox(QStringLiteral("Read This"), this);
    frame->setGeometry(units.ToPixels(7, 43, 221, 130).adjusted(0, 0, 0, extra));
    frame->lower();

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(units.ToPixels(178, 180, 50, 14).translated(0, extra));
    ok->setDefault(true);
    SetControlId(ok, kIdOk);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
