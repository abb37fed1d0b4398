// DOS services other than files, the bell among them.
namespace machine {

void DosBell() {}

}  // namespace machine
