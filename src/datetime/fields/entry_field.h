// The shared behaviour of the date and time entry fields: free text that is read when the field loses the
// focus and shown again in the field's own form, "-" for no value, Ctrl+comma and Ctrl+full stop to step
// the value back and forward (with Shift, by the larger or smaller unit), a reference that completes
// partial input, and a default that stepping starts from when the field is empty.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QStringView>

class EntryField : public QLineEdit {
    Q_OBJECT

public:
    // The value a field holds when it holds none (kNoDate and kNoTime alike).
    static constexpr qint32 kNone = -1;
    // What the field shows for no value.
    static constexpr QStringView kNoneText = u"-";

    int Mode() const { return mode_; }

    // Shows the value in the field's form, or "-" for none.
    void SetValue(qint32 value);
    // What the text says, read with the field's reference and mode; empty text and "-" give none.
    qint32 GetValue() const;

    // The value partial input is completed against. Setting a value drops any reference field.
    void SetReference(qint32 value);
    // Takes the reference from another field's current value (read each time it is needed); null goes
    // back to the fixed reference. A chain of fields that loops back stops at the field it started from.
    void SetReferenceField(const EntryField* field);
    qint32 GetReference() const;

    // The value stepping starts from when the text says nothing.
    void SetDefault(qint32 value);
    virtual qint32 GetDefault() const { return default_; }

signals:
    // After the field has lost the focus and shows its normalised text: the moment editing pages adjust
    // the fields that depend on this one.
    void FocusLeft();
    // After Ctrl+comma or Ctrl+full stop changed the text.
    void Stepped();

protected:
    EntryField(int mode, QWidget* parent);

    // The text read as a value, or none. Never sees an empty text or "-".
    virtual qint32 Parse(QStringView text, qint32 reference) const = 0;
    // The value in the field's form (never called with none).
    virtual QString Format(qint32 value) const = 0;
    // The value after one step. `current` is what the text says (none when it says nothing); `coarse`
    // is the plain step (a day, an hour), otherwise the Shift step (a month, a minute).
    virtual qint32 Step(qint32 current, bool forward, bool coarse) const = 0;

    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // +1 for Ctrl+full stop, -1 for Ctrl+comma (with or without Shift), 0 for any other key.
    static int StepDirection(const QKeyEvent& event);
    void Normalise();

    int mode_;
    qint32 reference_ = kNone;
    qint32 default_ = kNone;
    QPointer<const EntryField> referenceField_;
    mutable bool resolvingReference_ = false;
};
