#include "platform/KeyAssignments.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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

bool KeyAssignments::Read(const QByteArray& form)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(form, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    std::map<int, Keys> keys = defaults_;
    const QJsonObject object = document.object();
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        bool ok = false;
        const int id = entry.key().toInt(&ok);
        if (!ok || !keys.contains(id) || !entry.value().isArray())
            return false;
        Keys given;
        for (const QJsonValue& text : entry.value().toArray()) {
            const QKeySequence key = QKeySequence::fromString(text.toString(), QKeySequence::PortableText);
            if (!text.isString() || key.isEmpty())
                return false;
            given.append(key);
        }
        keys[id] = given;
    }
    // A key given to two commands stands for neither: the form is damaged.
    QList<QKeySequence> all;
    for (const auto& [id, given] : keys)
        for (const QKeySequence& key : given) {
            if (all.contains(key))
                return false;
            all.append(key);
        }
    keys_ = std::move(keys);
    return true;
}
