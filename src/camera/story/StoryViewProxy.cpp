/*
 * Registers the cutscene screen's proxy as a data model when it is constructed.
 */
#include "camera/story/StoryViewProxy.h"

#include "core/model/DataModelManager.h"

StoryViewProxy::StoryViewProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }
