/*
 * Binds line edits to working int fields. Bind creates an edit, records a Binding, reformats the
 * edit when editing finishes, and sends each user keystroke to Take. Take parses with the C locale
 * and stores the value. It then either marks the edit refused or calls the edited hook, with
 * typing_ set so the Push that hook triggers skips the edit under the caret. typed_ and refused_
 * let TypedAs and CheckRefused name in range messages what the user actually typed.
 */
#include "app/dialogs/FieldBinder.h"

#include <algorithm>
#include <cmath>

#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>

// Up to 15 significant digits with no trailing zeros: 1250 shows as "12.5" and 100 as "1".
QString ShownHundredths(int32_t value) { return QString::number(value / 100.0, 'g', 15); }

int32_t StoredHundredths(double value)
{
    // The +0.5 then truncation toward zero rounds positives: 12.345 → 1234.5 + 0.5 → 1235. A
    // negative such as -5 gives -499.5, stored as -499 and shown as -4.99. NaN and infinity store
    // 0, and huge values are clamped to the int32 limits.
    const double stored = value * 100 + 0.5;
    if (!std::isfinite(stored))
        return 0;
    return int32_t(std::clamp(stored, double(INT32_MIN), double(INT32_MAX)));
}

QLineEdit* FieldBinder::Hundredths(QWidget* parent, const QString& name, int32_t* field)
{
    // INT32_MIN as minimum means Shown never raises a length.
    return Bind(parent, name, {nullptr, field, true, INT32_MIN});
}

QLineEdit* FieldBinder::DerivedLength(QWidget* parent, const QString& name, int32_t* field)
{
    // Minimum 0 makes Shown display a negative derived pitch as 0.
    QLineEdit* edit = Bind(parent, name, {nullptr, field, true, 0});
    edit->setReadOnly(true);
    return edit;
}

QLineEdit* FieldBinder::Count(QWidget* parent, const QString& name, int32_t* field, int32_t minimum)
{
    return Bind(parent, name, {nullptr, field, false, minimum});
}

QLineEdit* FieldBinder::Bind(QWidget* parent, const QString& name, Binding binding)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // The Binding is copied into the vector and into both lambdas by value, so the edit pointer
    // must be set before those copies are made.
    binding.edit = edit;
    bindings_.push_back(binding);
    edit->setText(Shown(binding));
    QObject::connect(edit, &QLineEdit::textEdited, this, [this, binding](const QString& text) { Take(binding, text); });
    QObject::connect(edit, &QLineEdit::editingFinished, this, [this, binding] {
        // A refused text is left as typed, to be named at 應用 or 確定.
        if (refused_.contains(binding.edit))
            return;
        const QSignalBlocker block(binding.edit);
        binding.edit->setText(Shown(binding));
    });
    return edit;
}

void FieldBinder::Take(const Binding& binding, const QString& text)
{
    const QLocale c = QLocale::c();
    bool ok = false;
    if (binding.hundredths) {
        // A length takes any number that parses, with no minimum. A count must also be at least
        // its minimum.
        const double value = c.toDouble(text.trimmed(), &ok);
        if (ok)
            *binding.field = StoredHundredths(value);
    } else {
        const int32_t value = c.toInt(text.trimmed(), &ok);
        ok = ok && value >= binding.minimum;
        if (ok)
            *binding.field = value;
    }
    // Recorded even when refused, so CheckRefused and TypedAs can work from the typed text.
    typed_[binding.edit] = text.trimmed();
    if (!ok) {
        refused_.insert(binding.edit);
        return;
    }
    refused_.erase(binding.edit);
    typing_ = binding.edit;
    if (onEdited_)
        onEdited_(binding.edit);
    typing_ = nullptr;
}

void FieldBinder::Push()
{
    for (const Binding& binding : bindings_) {
        if (binding.edit == typing_)
            continue;
        const QString shown = Shown(binding);
        // Only texts that differ are replaced, and with signals blocked, so Push never re-enters
        // Take.
        if (binding.edit->text() != shown) {
            const QSignalBlocker block(binding.edit);
            binding.edit->setText(shown);
        }
    }
}

QString FieldBinder::TypedAs(int32_t value, bool length) const
{
    // The first binding in creation order whose field holds value and whose unit matches wins.
    // When two fields hold the same value, the earlier edit's text is named.
    for (const Binding& binding : bindings_) {
        const auto typed = typed_.find(binding.edit);
        if (typed != typed_.end() && binding.hundredths == length && *binding.field == value)
            return typed->second;
    }
    return QString();
}

bool FieldBinder::CheckRefused(const std::function<bool()>& check)
{
    if (refused_.empty())
        return false;
    // A count below its minimum is held as typed; anything else (letters)
    // as the lowest value, below every range.
    std::vector<std::pair<int32_t*, int32_t>> saved;
    for (const Binding& binding : bindings_) {
        if (!refused_.contains(binding.edit))
            continue;
        saved.emplace_back(binding.field, *binding.field);
        bool ok = false;
        const int32_t count = binding.hundredths ? 0 : QLocale::c().toInt(typed_[binding.edit], &ok);
        *binding.field = ok ? count : INT32_MIN;
    }
    // Fields are restored before anything else changes, so a refused text never stays in the
    // working style.
    const bool found = check();
    for (const auto& [field, value] : saved)
        *field = value;
    // When no fault was found, the refused texts are dropped and every edit shows its field's
    // value again.
    if (!found) {
        refused_.clear();
        Push();
    }
    return found;
}

QString FieldBinder::Shown(const Binding& binding)
{
    // A length's minimum is INT32_MIN but for derived lengths.
    return binding.hundredths ? ShownHundredths(std::max(*binding.field, binding.minimum))
                              : QString::number(*binding.field);
}
