#include "platform/KeyAssignments.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Whether key is one that its kept text gives back: none of its keys
// unknown (a misspelt name reads as such a key, whose text is empty).
bool Reads(const QKeySequence& key)
{
    for (int i = 0; i < key.count(); ++i)
        if (key[i].key() == Qt::Key_unknown)
            return false;
    const QString text = key.toString(QKeySequence::PortableText);
    return !key.isEmpty() && QKeySequence::fromString(text, QKeySequence::PortableText) == key;
}

}  // namespace

KeyAssignments::KeyAssignments(std::map<int, Keys> defaults) : defaults_(std::move(defaults)), keys_(defaults_) {}

KeyAssignments::Keys KeyAssignments::KeysOf(int id) const
{
    const auto found = keys_.find(id);
    return found == keys_.end() ? Keys{} : found->second;
}

int KeyAssignments::CommandOf(const QKeySequence& key) const
{
    for (const auto& [id, keys] : keys_)
        if (keys.contains(key))
            return id;
    return 0;
}

void KeyAssignments::Assign(int id, const QKeySequence& key)
{
    if (key.isEmpty() || !keys_.contains(id))
        return;
    for (auto& [other, keys] : keys_)
        keys.removeAll(key);
    keys_[id].append(key);
}

void KeyAssignments::Remove(int id, const QKeySequence& key)
{
    if (keys_.contains(id))
        keys_[id].removeAll(key);
}

std::map<int, KeyAssignments::Keys> KeyAssignments::Changed() const
{
    std::map<int, Keys> changed;
    for (const auto& [id, keys] : keys_)
        if (keys != defaults_.at(id))
            changed[id] = keys;
    return changed;
}

QByteArray KeyAssignments::Write() const
{
    QJsonObject form;
    for (const auto& [id, keys] : Changed()) {
        QJsonArray texts;
        for (const QKeySequence& key : keys)
            texts.append(key.toString(QKeySequence::PortableText));
        form.insert(QString::number(id), texts);
    }
    return QJsonDocument(form).toJson(QJsonDocument::Compact);
}

// The keys the form gives each command; nothing when it cannot be read.
// Commands this version does not have are passed over.
std::optional<std::map<int, KeyAssignments::Keys>> KeyAssignments::Given(const QByteArray& form) const
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(form, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    std::map<int, Keys> given;
    const QJsonObject object = document.object();
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        bool ok = false;
        const int id = entry.key().toInt(&ok);
        if (!ok || !entry.value().isArray())
            return std::nullopt;
        Keys keys;
        for (const QJsonValue& text : entry.value().toArray()) {
            const QKeySequence key = QKeySequence::fromString(text.toString(), QKeySequence::PortableText);
            if (!text.isString() || !Reads(key))
                return std::nullopt;
            keys.append(key);
        }
        if (defaults_.contains(id))
            given[id] = keys;
    }
    return given;
}

bool KeyAssignments::Read(const QByteArray& form)
{
    const std::optional<std::map<int, Keys>> given = Given(form);
    if (!given)
        return false;
    // A key the form gives two commands stands for neither: not readable.
    QList<QKeySequence> taken;
    for (const auto& [id, keys] : *given)
        for (const QKeySequence& key : keys) {
            if (taken.contains(key))
                return false;
            taken.append(key);
        }
    // The user's keys win over the defaults: a command that has one of them
    // by default (a newer default) goes without it.
    std::map<int, Keys> keys = defaults_;
    for (auto& [id, own] : keys) {
        if (given->contains(id))
            own = given->at(id);
        else
            own.removeIf([&taken](const QKeySequence& key) { return taken.contains(key); });
    }
    keys_ = std::move(keys);
    return true;
}
