; TAIL.COM: appends a line to OUT.TXT in the current directory: its
; command tail exactly as DOS gave it, "|", then the current drive and
; directory ("C:\PROG"). A test reads the line back on the host.
  org 100h
  mov dx, name
  mov ax, 3D01h          ; open for writing
  int 21h
  jnc opened
  mov ah, 3Ch            ; or create
  xor cx, cx
  int 21h
  jc done
opened:
  mov bx, ax
  mov ax, 4202h          ; to its end
  xor cx, cx
  xor dx, dx
  int 21h
  mov ah, 40h            ; the tail: its length at 80h, its text from 81h
  xor ch, ch
  mov cl, [80h]
  mov dx, 81h
  int 21h
  mov ah, 19h            ; the current drive as a letter, then ":\"
  int 21h
  add al, 'A'
  mov [where], al
  mov ah, 47h            ; the current directory after the root
  xor dl, dl
  mov si, where + 3
  int 21h
  mov di, where
  xor cx, cx
length:
  cmp byte [di], 0
  je write
  inc di
  inc cx
  jmp length
write:
  mov word [di], 0A0Dh
  add cx, 2
  mov ah, 40h
  mov dx, bar
  inc cx
  int 21h
  mov ah, 3Eh
  int 21h
done:
  mov ax, 4C00h
  int 21h
name db 'OUT.TXT', 0
bar db '|'
where db '?:\'
  times 68 db 0
