#include "update/update_placeholders.h"

#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

CustomLogoMainWidget::CustomLogoMainWidget(MainWindow *mainWindow, QWidget *parent)
    : PlaceholderWidget(mainWindow, parent)
{
    setObjectName(QStringLiteral("CustomLogoMainWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(80, 40, 80, 80);
    layout->setSpacing(10);
    auto *title = new QLabel(tr("Custom Logo"), this);
    title->setObjectName(QStringLiteral("label_Title"));
    layout->addWidget(title);
    mPicture = new QLabel(this);
    mPicture->setObjectName(QStringLiteral("label_Picture"));
    mPicture->setAlignment(Qt::AlignCenter);
    mPicture->setMinimumSize(40, 40);
    layout->addWidget(mPicture, 1);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(6);
    bottom->addStretch(1);
    bottom->addWidget(new QLabel(tr("Native Resolution"), this));
    bottom->addWidget(new QLabel(QStringLiteral(":"), this));
    mResolution = new QLabel(QStringLiteral("1920 x 1200"), this);
    mResolution->setObjectName(QStringLiteral("label_Resolution"));
    bottom->addWidget(mResolution);
    mOpen = new QPushButton(tr("Open"), this);
    mOpen->setObjectName(QStringLiteral("pushButton_OpenLogo"));
    mWrite = new QPushButton(tr("Write to projector"), this);
    mWrite->setObjectName(QStringLiteral("pushButton_WriteLogo"));
    mClear = new QPushButton(tr("Default"), this);
    mClear->setObjectName(QStringLiteral("pushButton_ClearLogo"));
    for (QPushButton *b : {mOpen, mWrite, mClear}) {
        b->setMinimumWidth(120);
        bottom->addWidget(b);
    }
    layout->addLayout(bottom);
    mWrite->setEnabled(false);

    connect(mOpen, &QPushButton::clicked, this, &CustomLogoMainWidget::sigOpenLogo_clicked);
    connect(mWrite, &QPushButton::clicked, this, &CustomLogoMainWidget::sigWriteLogo_clicked);
    connect(mClear, &QPushButton::clicked, this, &CustomLogoMainWidget::sigClearLogo_clicked);
}

void CustomLogoMainWidget::setLogoImage(const QString &path)
{
    QImageReader reader(path);
    reader.setScaledSize(reader.size().scaled(480, 300, Qt::KeepAspectRatio));
    mPicture->setPixmap(QPixmap::fromImage(reader.read()));
    mLogoChosen = true;
}

void CustomLogoMainWidget::slotCustomLogo_selected(QString path)
{
    trace("slotCustomLogo_selected", path);
    setLogoImage(path);
    mWrite->setEnabled(true);
}

void CustomLogoMainWidget::slotUIServable_checked(int status)
{
    trace("slotUIServable_checked", QString::number(status));
    const bool imaging = status == 2;
    mOpen->setEnabled(imaging);
    mClear->setEnabled(imaging);
    mWrite->setEnabled(imaging && mLogoChosen);
}
