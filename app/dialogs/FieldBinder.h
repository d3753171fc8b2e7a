#pragma once
// Binds the edit controls of a dialog to its working fields. Lengths are
// shown divided by 100 and a typed value v is stored as (int)(v × 100 + 0.5);
// counts are shown and typed as integers. A field takes what the user types
// (textEdited: typing only) as soon as it parses; partial input that does not
// parse keeps the previous value. Push() shows every field again except the
// edit being typed in, with signals blocked, so nothing is reformatted under
// the caret; that edit is reformatted when its editing finishes.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include <QObject>
#include <QString>

#include <QLineEdit>
class QWidget;

// The shown form of a length in hundredths.
QString ShownHundredths(int32_t value);
// (int)(value × 100 + 0.5), kept inside the int32 range.
int32_t StoredHundredths(double value);

class FieldBinder : public QObject {
public:
    explicit FieldBinder(QObject* parent) : QObject(parent) {}

    // Runs after a field took a typed value (the dialog's side effects).
    void SetOnEdited(std::function<void(QLineEdit*)> onEdited) { onEdited_ = std::move(onEdited); }

    // A length edit over *field.
    QLineEdit* Hundredths(QWidget* parent, const QString& name, int32_t* field);
    // A read-only length derived from others: shown as 0 when a box leaves
    // it no room, never as a negative setting.
    QLineEdit* DerivedLength(QWidget* parent, const QString& name, int32_t* field);
    // A count edit over *field; values below minimum are refused (the field
    // keeps its value and the edit shows it again when editing ends).
    QLineEdit* Count(QWidget* parent, const QString& name, int32_t* field, int32_t minimum);
    // Shows every field in its edit, except the one being typed in.
    void Push();

    // The text last typed in an edit whose field holds value, in the edit's
    // unit (length: hundredths); empty when none. A value out of range is
    // named as it was typed: -5 is not the -4.99 it is stored as.
    QString TypedAs(int32_t value, bool length) const;
    // A text a field could not take (letters, a count below its minimum)
    // stays in its edit until 應用 or 確定: check then runs with each such
    // field holding a value outside every range (restored afterwards) and
    // tells the first value out of range. True when check found one; when
    // it found none the edits show their fields again.
    bool CheckRefused(const std::function<bool()>& check);

private:
    struct Binding {
        QLineEdit* edit;
        int32_t* field;
        bool hundredths;
        int32_t minimum;
    };
    QLineEdit* Bind(QWidget* parent, const QString& name, Binding binding);
    void Take(const Binding& binding, const QString& text);
    static QString Shown(const Binding& binding);

    std::vector<Binding> bindings_;
    std::map<const QLineEdit*, QString> typed_;  // the last text typed in each edit
    std::set<const QLineEdit*> refused_;         // edits whose last text their field refused
    std::function<void(QLineEdit*)> onEdited_;
    QLineEdit* typing_ = nullptr;
};
