TAIL.COM one
TAIL two
