#include "features/sworn/manage/NewSwornManage.h"

#include "features/sworn/model/NewSwornProxy.h"

bool NewSwornManage::IsLeaderOperate() const {
    const NewSwornProxy* model = NewSwornProxy::Current();
    return model && model->HasDataBaseSworn() && model->GetDataBaseSworn()->IsLeader();
}
