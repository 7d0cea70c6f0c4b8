// What the station of the newer family reports of its last periodic and on-demand battery tests and,
// when one of them passed or failed, of the parameters it used: three reads through the central unit
// under one progress dialog, read once when the view opens.
#pragma once

#include "kolm/kolm_reply_records.h"
#include "velk/monitors/views/display_view_engine.h"

#include <functional>

class CDXU_Obj;

class CDisplayBatteryTestResultView : public CDisplayViewOf<CDisplayBatteryTestResultView>
{
    DECLARE_DYNCREATE(CDisplayBatteryTestResultView)
public:
    ~CDisplayBatteryTestResultView() override { m_object = nullptr; }
    int SetObject(CBaseObject* object) override;
    void UpdateView();
    // Read once, when the view opens.
    void Update() override {}

    // One item asked of the station by its id; each call refills the record.
    using ReadItem = std::function<ServiceResult(const CString& id, SpecificDynamic_EC_Parameters& record)>;
    // The view's text from the reads; `cancelled` when the user's Cancel ended them.
    static CString ResultText(const ReadItem& read, bool& cancelled);

private:
    CDXU_Obj* m_object = nullptr;
};
