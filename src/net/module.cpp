/*
 * Registers the components and messages of the net code, roughly one call to a feature, and has
 * the account connect before the first scene. A message from the server is received only if its
 * class is in these lists, so a new one must be added here.
 */
#include "net/module.h"

#include "board/cells/hex_entity.h"
#include "engine/core/engine.h"
#include "engine/reflect/types.h"
#include "net/account/account.h"
#include "net/account/account_messages.h"
#include "net/account/send_message_worker.h"
#include "net/levels/check_version_level.h"
#include "net/levels/level_messages.h"
#include "net/net_link.h"
#include "net/notices/notify_from_server.h"
#include "net/notices/push_notification.h"
#include "net/reports/report_messages.h"
#include "net/reports/screenshot_level_controller.h"
#include "net/session/session_messages.h"
#include "net/sign_in/fb_login_manager.h"
#include "net/sign_in/fb_login_screens.h"
#include "net/sign_in/fb_manager.h"

namespace zantrix {

void RegisterNet(Types& types) {
  types.Add<NetLink, CSInitSession, SCInitSession, SCCloseSession, VPing, VPong, CSSCResponse, CSUDPInit, CSJoinRoom,
            CSLeftRoom, CSChat, SCChat>();
  types.Add<DontDestroyObject, SendMessageWorker, CsLogin, ScLogin, ScNewAccount, CsUpdateData, ScUpdateAllData,
            ScBindDataUpdate, ScUpdateGameData, CsBindData, ScBindRsp, ScChangeServer>();
  // Structures that are only fields of others, such as `LevelItem` or `PopupAction`, are not
  // listed.
  types.Add<CheckVersionLevel, CsCheckLevel, CSCheckABLevel, CsLevelError, ScUpdateLevels, SCUpdateABLevels>();
  types.Add<NotifyFromServer, SCPopupData, PushNotification, SCPushSchedule, ScDeleteAllPush>();
  // `IVarnokLevelController` is abstract and cannot be default-constructed; the component that
  // implements it is listed instead.
  types.Add<VarnokLevelController, ZantrixScreenshotLevelController, SCGetLevelPreview, CSLevelPreviewRsp, SCEloInfo,
            SCGetRemoteConfig, CSRemoteConfigRsp>();
  types.Add<FbManager, FbLoginManager, FbLoginButton, FbLoginPopUp, ShowFbId>();
  // Only hands the function over; it runs when that moment comes, not during registration.
  Engine::At(Moment::BeforeFirstScene, &Account::Connect);
}

}  // namespace zantrix
