#pragma once

#include <QValidator>

class QLabel;
class QLineEdit;
class QPushButton;

// Accepts the characters a project name may hold (none of
// blank \ / : * ? " < > |); a name made of dots only stays incomplete, so
// "." and ".." can be typed on the way to ".name" but never confirmed.
class ProjectNameValidator : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};

// The name entry of the New and Save as dialogs.
namespace ProjectNameField {

// Sets up the validator and the length limit of the name field.
void setup(QLineEdit *lineEdit);

// Shows the project file path for the name (the bare project root while the
// name is not usable), the "already exists" tip, and enables OK for a usable
// name. Returns whether a file or folder exists at the path of a usable name.
bool update(const QString &name, QLabel *path, QLabel *tip, QPushButton *ok);

} // namespace ProjectNameField
