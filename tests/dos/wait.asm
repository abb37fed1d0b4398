; WAIT.COM: creates RUNNING.TXT in the current directory, then waits for
; a key: a DOS program that is still running when a test looks.
  org 100h
  mov ah, 3Ch
  xor cx, cx
  mov dx, name
  int 21h
  jc key
  mov bx, ax
  mov ah, 3Eh
  int 21h
key:
  xor ah, ah
  int 16h
  mov ax, 4C00h
  int 21h
name db 'RUNNING.TXT', 0
