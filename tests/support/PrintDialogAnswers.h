#pragma once
// The print window answered as a user fills it to print into a PDF file.
#include <QComboBox>
#include <QLineEdit>

#include "app/FakeDialogs.h"

// Chooses the PDF destination and the file at path, then 打印.
inline FakeDialogs::Handler PrintInto(const QString& path)
{
    return [path](QDialog& dialog) {
        dialog.show();
        auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
        auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!printers || !file)
            return false;
        printers->setCurrentIndex(printers->findText(QStringLiteral("PDF"), Qt::MatchContains));
        file->setText(path);
        dialog.hide();
        return true;
    };
}
