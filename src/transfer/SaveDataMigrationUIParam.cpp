/*
 * Registers the transfer screens' widget references with the component registry under text names.
 * A reference inside a window or dialog gets a dotted name made from its two member names,
 * together with a small function that returns the member itself. The macros build name and
 * function from the same words, so the two cannot drift apart, and a misspelt member does not
 * compile. A member added to the header but not listed here still compiles and simply stays
 * unregistered.
 */
#include "transfer/SaveDataMigrationUIParam.h"

#include "engine/ComponentRegistry.h"

namespace Morvane {

// One reference field inside one of the window records: "_record._field".
#define UI_FIELD(record, field) .FieldAt(#record "." #field, [](P& p) -> auto& { return p.record.field; })
// The four dialogs share one record type, so one list serves them all. A field added to that
// record needs its entry here once and is then registered for each dialog.
#define DIALOG_FIELDS(record)                                                                                      \
    UI_FIELD(record, _animator) UI_FIELD(record, _descriptionText) UI_FIELD(record, _positiveButton)                \
    UI_FIELD(record, _positiveButtonText) UI_FIELD(record, _negativeButton) UI_FIELD(record, _negativeButtonText)

// The alias P must keep its name, since the functions made by UI_FIELD take a P&.
void SaveDataMigrationUIParam::RegisterType() {
    using P = SaveDataMigrationUIParam;
    // One chained expression: each UI_FIELD expands to a call starting with a dot, so no semicolon
    // may stand before the last DIALOG_FIELDS. For example, UI_FIELD(_modeSelectWindow, _animator)
    // registers "_modeSelectWindow._animator". The mask lies directly in the component and so
    // needs only a plain member pointer.
    engine::ComponentRegistry::Register<P>("SaveDataMigrationUIParam")
        .Field("_maskImage", &P::_maskImage)
        UI_FIELD(_modeSelectWindow, _animator) UI_FIELD(_modeSelectWindow, _titleText)
        UI_FIELD(_modeSelectWindow, _descriptionText) UI_FIELD(_modeSelectWindow, _uploadButton)
        UI_FIELD(_modeSelectWindow, _downloadButton) UI_FIELD(_modeSelectWindow, _decideButton)
        UI_FIELD(_modeSelectWindow, _decideButtonText) UI_FIELD(_modeSelectWindow, _backButton)
        UI_FIELD(_modeSelectWindow, _cursorPrefab)
        UI_FIELD(_attentionWindow, _animator) UI_FIELD(_attentionWindow, _titleText)
        UI_FIELD(_attentionWindow, _attentionText) UI_FIELD(_attentionWindow, _scrollView)
        UI_FIELD(_attentionWindow, _agreeText) UI_FIELD(_attentionWindow, _checkBoxAnimator)
        UI_FIELD(_attentionWindow, _checkBoxButton) UI_FIELD(_attentionWindow, _decideButton)
        UI_FIELD(_attentionWindow, _decideButtonText) UI_FIELD(_attentionWindow, _backButton)
        UI_FIELD(_passwordInputWindow, _animator) UI_FIELD(_passwordInputWindow, _titleText)
        UI_FIELD(_passwordInputWindow, _descriptionText) UI_FIELD(_passwordInputWindow, _passwordLabelText)
        UI_FIELD(_passwordInputWindow, _passwordValueInput) UI_FIELD(_passwordInputWindow, _decideButton)
        UI_FIELD(_passwordInputWindow, _decideButtonText) UI_FIELD(_passwordInputWindow, _backButton)
        UI_FIELD(_uploadedWindow, _animator) UI_FIELD(_uploadedWindow, _titleText)
        UI_FIELD(_uploadedWindow, _description1Text) UI_FIELD(_uploadedWindow, _description2Text)
        UI_FIELD(_uploadedWindow, _migrationCodeLabelText) UI_FIELD(_uploadedWindow, _migrationCodeValueText)
        UI_FIELD(_uploadedWindow, _passwordLabelText) UI_FIELD(_uploadedWindow, _passwordValueText)
        UI_FIELD(_uploadedWindow, _expirationDateLabelText) UI_FIELD(_uploadedWindow, _expirationDateValueText)
        UI_FIELD(_codeInputWindow, _animator) UI_FIELD(_codeInputWindow, _titleText)
        UI_FIELD(_codeInputWindow, _descriptionText) UI_FIELD(_codeInputWindow, _migrationCodeLabelText)
        UI_FIELD(_codeInputWindow, _migrationCodeValueInput) UI_FIELD(_codeInputWindow, _passwordLabelText)
        UI_FIELD(_codeInputWindow, _passwordValueInput) UI_FIELD(_codeInputWindow, _decideButton)
        UI_FIELD(_codeInputWindow, _decideButtonText) UI_FIELD(_codeInputWindow, _backButton)
        UI_FIELD(_downloadSizeInformWindow, _animator) UI_FIELD(_downloadSizeInformWindow, _descriptionText)
        UI_FIELD(_downloadSizeInformWindow, _alertText) UI_FIELD(_downloadSizeInformWindow, _decideButton)
        UI_FIELD(_downloadSizeInformWindow, _decideButtonText)
        DIALOG_FIELDS(_noButtonDialog) DIALOG_FIELDS(_okButtonDialog) DIALOG_FIELDS(_ynButtonDialog)
        DIALOG_FIELDS(_workingDialog);
}

#undef DIALOG_FIELDS
#undef UI_FIELD

}  // namespace Morvane
